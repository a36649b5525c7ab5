/*
 * Gives each physics test its own engine world, a log and helpers that build boxes with or without
 * a rigid body. Listen puts a recorder on an object; while Step advances the world, the recorder's
 * trigger handlers append entries to the log, which the test then counts or compares. Recorders
 * keep a bare pointer to that log, so it has to outlive the objects that carry them.
 */
#pragma once
// Scene helpers for the physics tests: boxes with optional bodies, and a recorder that
// writes every trigger report it hears into a log owned by the test.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using engine::Collider;
using engine::GameObject;
using engine::Vec3;

struct Report {
  std::string receiver;  // object that heard it
  char kind;             // 'E'nter, 'S'tay, 'X' exit
  std::string other;     // object of the other collider
  friend bool operator==(const Report&, const Report&) = default;
  friend void PrintTo(const Report& r, std::ostream* os) {
    *os << r.receiver << " " << r.kind << " " << r.other;
  }
};

struct TriggerLog {
  std::vector<Report> reports;
  int Count(const std::string& receiver, char kind) const {
    int n = 0;
    // The combined condition is a bool that adds 0 or 1, so n ends as the number of matching
    // reports.
    for (const Report& r : reports) n += r.receiver == receiver && r.kind == kind;
    return n;
  }
  int CountFor(const std::string& receiver) const {
    int n = 0;
    for (const Report& r : reports) n += r.receiver == receiver;
    return n;
  }
};

class Recorder final : public engine::Component {
  ENGINE_COMPONENT(Recorder)

 public:
  Recorder() = default;
  explicit Recorder(TriggerLog* log) : log(log) {}

  TriggerLog* log = nullptr;  // outlives the world
  std::function<void(Collider&)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    // Logged before the callback runs, so the entry has the other object's name even if onEnter
    // destroys that object.
    Write('E', other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Write('S', other); }
  void OnTriggerExit(Collider& other) override { Write('X', other); }

 private:
  void Write(char kind, Collider& other) {
    // log must be set before the first report arrives; the default constructor leaves it null.
    // Names are stored as strings, so entries stay readable after their objects are gone.
    log->reports.push_back({gameObject().Name(), kind, other.gameObject().Name()});
  }
};

enum class Body { None, Kinematic, Dynamic };

class PhysicsTest : public testing::Test {
 protected:
  GameObject& MakeBox(const std::string& name, const Vec3& position, bool trigger,
                      Body body = Body::None, const Vec3& size = Vec3(1)) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    if (body != Body::None) AddBody(object, body);
    return object;
  }

  // Expects Kinematic or Dynamic. Body::None would still add a body, non-kinematic and without
  // gravity, so MakeBox filters it out first.
  static engine::RigidBody& AddBody(GameObject& object, Body body) {
    auto& rb = object.AddComponent<engine::RigidBody>();
    rb.isKinematic = body == Body::Kinematic;
    rb.useGravity = body == Body::Dynamic;
    return rb;
  }

  Recorder& Listen(GameObject& object) { return object.AddComponent<Recorder>(&log); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }

  TriggerLog log;  // declared first: it outlives the world
  engine::World world;
};

}  // namespace physics_test
