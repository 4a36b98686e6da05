/*
 * Checks how Singleton<T>::Instance() finds a service: it returns a component already in the scene
 * and otherwise creates one on an object of its own. What follows a destruction depends on the
 * class. A plain component is looked up again or replaced, while a service derived from Singleton
 * stays gone and reads null. Once the scene quits, both kinds read null.
 */
#include "core/Singleton.h"
#include "core/StorageManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace splashrun;

namespace {

// Does not derive from Singleton, so it shows the locator working on an ordinary component.
class Plain : public Component {};
class BaseService : public Singleton<BaseService> {};
class DerivedService : public BaseService {};

// Asks for itself in OnCreate, while the outer Instance() call is still creating it. The inner
// call must return this same object and not start a second creation.
class SelfAsking : public Singleton<SelfAsking> {
public:
    SelfAsking* seenInAwake = nullptr;

protected:
    void OnCreate() override { seenInAwake = Singleton<SelfAsking>::Instance(); }
};

using SingletonTest = GameFixture;

TEST_F(SingletonTest, FindsTheSceneComponentAndCreatesNothing) {
    Plain& placed = scene.CreateObject("Holder").Add<Plain>();
    EXPECT_EQ(Singleton<Plain>::Instance(), &placed);
    EXPECT_EQ(Singleton<Plain>::Instance(), &placed);
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(SingletonTest, CreatesExactlyOneNamedObjectWhenNoneExists) {
    Plain* created = Singleton<Plain>::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->sceneObject().name, "Plain (Singleton)");
    EXPECT_EQ(Singleton<Plain>::Instance(), created);
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(SingletonTest, ADestroyedPlainServiceIsFoundAgainOrReplaced) {
    Plain& first = scene.CreateObject("One").Add<Plain>();
    Plain& second = scene.CreateObject("Two").Add<Plain>();
    ASSERT_EQ(Singleton<Plain>::Instance(), &first);
    // No frame runs before the next lookup, so the locator has to skip a component that is marked
    // destroyed but not yet removed.
    scene.Destroy(first.sceneObject());
    EXPECT_EQ(Singleton<Plain>::Instance(), &second) << "a destroyed service is never returned, even before the flush";
    scene.Destroy(second.sceneObject());
    Plain* replacement = Singleton<Plain>::Instance();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, &second);
}

TEST_F(SingletonTest, ADestroyedSingletonDerivedServiceReadsNoneWithAWarningEveryTime) {
    StorageManager* storage = Singleton<StorageManager>::Instance();
    ASSERT_NE(storage, nullptr);
    scene.Destroy(storage->sceneObject());
    // Lets the destruction complete, so the lookups below come after the service is really gone.
    Frames(1);
    LogCapture log;
    EXPECT_EQ(Singleton<StorageManager>::Instance(), nullptr);
    EXPECT_EQ(Singleton<StorageManager>::Instance(), nullptr);
    EXPECT_EQ(log.Count("[Singleton] Instance 'StorageManager' already destroyed. Returning null."), 2);
}

TEST_F(SingletonTest, QuittingStopsTheLocator) {
    ASSERT_NE(Singleton<StorageManager>::Instance(), nullptr);
    scene.Quit();
    EXPECT_EQ(Singleton<StorageManager>::Instance(), nullptr);
    // No Plain was ever made in this test, so outside of quitting this call would create one.
    EXPECT_EQ(Singleton<Plain>::Instance(), nullptr) << "no service is created while the scene quits";
}

TEST_F(SingletonTest, LookupByBaseTypeFindsTheDerivedService) {
    DerivedService& derived = scene.CreateObject("D").Add<DerivedService>();
    EXPECT_EQ(Singleton<BaseService>::Instance(), &derived);
}

TEST_F(SingletonTest, AServiceAskingForItselfWhileWakingGetsItself) {
    SelfAsking* created = Singleton<SelfAsking>::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->seenInAwake, created);
    EXPECT_EQ(scene.FindAll<SelfAsking>().size(), 1u);
}

}  // namespace
