#include "levelend/StoreStreet.h"

#include "candles/PriceManager.h"
#include "flow/SessionManager.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BrandingCanvasController.h"
#include "levelend/BusinessController.h"
#include "platform/World.h"

StoreStreet BuildStoreStreet(engine::GameObject& street, GameSettings* settings,
                             SessionManager& session, PriceManager& price) {
  StoreStreet built;
  built.business = &street.AddComponent<BusinessController>();
  built.business->gameSettings = settings;
  built.business->sessionManager = session;
  built.business->priceManager = price;
  built.brandSign = &engine::World::Current()
                         .CreateGameObject("BrandSign", &street.transform())
                         .AddComponent<BrandNamingRenderer>();
  return built;
}

BrandingCanvasController& BuildBrandingPopup(engine::GameObject& canvas, SessionManager& session,
                                             BrandNamingRenderer&) {
  engine::GameObject& popup =
      engine::World::Current().CreateGameObject("BrandingCanvas", &canvas.transform());
  BrandingCanvasController& controller = popup.AddComponent<BrandingCanvasController>();
  controller.sessionManager = session;
  popup.SetActive(false);
  return controller;
}
