#pragma once
// Builds the street of candle stores (buildings, buttons, price and progress texts, landing
// points and the brand sign) under `street`, and the brand-naming popup under the canvas.
#include "levelend/LevelEndSession.h"
#include "platform/GameObject.h"

class BrandingCanvasController;
class BrandNamingRenderer;
class BusinessController;
class GameSettings;
class PriceManager;

struct StoreStreet {
  BusinessController* business = nullptr;
  BrandNamingRenderer* brandSign = nullptr;
};

StoreStreet BuildStoreStreet(engine::GameObject& street, GameSettings* settings,
                             engine::InterfaceRef<LevelEndSession> session, PriceManager& price);
/// A child "BrandingCanvas" of `canvas`, inactive.
BrandingCanvasController& BuildBrandingPopup(engine::GameObject& canvas,
                                             engine::InterfaceRef<LevelEndSession> session,
                                             BrandNamingRenderer& brandSign);
