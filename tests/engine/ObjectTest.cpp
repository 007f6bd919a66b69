// Life cycle, handles, copies and kept objects.
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

// Writes each callback into one shared list as the object's name plus the callback, such as
// "b:Awake", so a test can compare the whole order with a single vector. The list belongs to the
// test or its fixture; the component only borrows the pointer, so the list has to outlive it.
struct LifeLog : engine::Component<LifeLog> {
  explicit LifeLog(std::vector<std::string>* l) : log(l) {}
  std::vector<std::string>* log;
  engine::Ref<engine::GameObject> partner;
  int value = 0;
  void Awake() override { log->push_back(name() + ":Awake"); }
  void OnEnable() override { log->push_back(name() + ":OnEnable"); }
  void Start() override { log->push_back(name() + ":Start"); }
  void OnDisable() override { log->push_back(name() + ":OnDisable"); }
  void OnDestroy() override { log->push_back(name() + ":OnDestroy"); }
  // Without this step a copied component would still hold a handle to the original's partner.
  // Remap redirects the handle when its target was copied along, and leaves it alone when the
  // target lies outside the copied tree.
  void OnCloned(const engine::CloneMap& map) override { map.Remap(partner); }
};

using ObjectTest = enginetest::WorldTest;

TEST_F(ObjectTest, LifeCycleOrder) {
  auto& log = events;
  auto* b = world.CreateObject("b");
  // Has to come before AddComponent, since the check below wants an empty log: waking is put off
  // until the object is first activated.
  b->SetActive(false);
  b->AddComponent<LifeLog>(&log);
  EXPECT_TRUE(log.empty()) << "an inactive object is not woken";
  b->SetActive(true);
  Frames(1);
  // Switched off before it is destroyed, so OnDisable is logged here. The expected list holds it
  // once, which means destroying an object already inactive adds OnDestroy alone.
  b->SetActive(false);
  world.Destroy(b);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:Start", "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(ObjectTest, HandleReadsEmptyAfterDestroyAtEndOfFrame) {
  auto* o = world.CreateObject("card");
  auto* child = world.CreateObject("face", o);
  // Taken while both objects live. After the frame below only these handles may be asked, as the
  // raw pointers o and child no longer lead to live objects.
  engine::Ref<engine::GameObject> h(o), hc(child);
  world.Destroy(o);
  EXPECT_TRUE(h) << "still there until the end of the frame";
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_FALSE(hc) << "children go with their parent";
  EXPECT_EQ(h.get(), nullptr);
  world.Destroy(h.get());  // destroying nothing is harmless
}

TEST_F(ObjectTest, ComponentHandlesConvertAndReadEmptyOnceGone) {
  auto* o = world.CreateObject("chip");
  engine::Ref<LifeLog> log(o->AddComponent<LifeLog>(&events));
  engine::Ref<engine::Behaviour> asBase = log;
  EXPECT_EQ(asBase.get(), log.get());
  world.Destroy(log.get());
  EXPECT_TRUE(asBase) << "a component too lasts until the end of the frame";
  Frames(1);
  EXPECT_FALSE(log);
  EXPECT_FALSE(asBase);
  // Differs from asBase, which was converted while the component lived and had to turn empty
  // later: this one is converted after the end and has to start empty.
  engine::Ref<engine::Behaviour> fromGone = log;
  EXPECT_EQ(fromGone.get(), nullptr) << "a handle made from a dead one is empty";
  engine::Ref<engine::Behaviour> reset = asBase;
  reset.reset();
  EXPECT_FALSE(reset);
}

// Two components hold a handle to the same chip. For pile the chip is its own child and is copied
// with it, so the handle moves to the new child; for outside the chip belongs to another tree, so
// the copy goes on sharing the original.
TEST_F(ObjectTest, CopyKeepsComponentsAndPointsInnerHandlesAtTheCopy) {
  auto& log = events;
  auto* pile = world.CreateObject("pile");
  pile->localPosition = {1, 2, 0};
  auto* chip = world.CreateObject("chip", pile);
  auto* outside = world.CreateObject("outside");
  auto* l = pile->AddComponent<LifeLog>(&log);
  l->value = 7;
  l->partner = engine::Ref<engine::GameObject>(chip);
  auto* l2 = outside->AddComponent<LifeLog>(&log);
  l2->partner = engine::Ref<engine::GameObject>(chip);

  engine::GameObject* copy = world.Instantiate(*pile);
  ASSERT_NE(copy, pile);
  EXPECT_EQ(copy->localPosition, pile->localPosition);
  ASSERT_EQ(copy->childCount(), 1);
  auto* cl = copy->GetComponent<LifeLog>();
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->value, 7);
  EXPECT_EQ(cl->partner.get(), copy->GetChild(0)) << "inner handle follows the copy";
  engine::GameObject* copy2 = world.Instantiate(*outside);
  EXPECT_EQ(copy2->GetComponent<LifeLog>()->partner.get(), chip) << "outer handle stays";
}

TEST_F(ObjectTest, KeptObjectsSurviveSceneLoadsAndFindWorks) {
  int built = 0;
  world.AddScene({"one", nullptr, [&](engine::World& w) { ++built; w.CreateObject("sceneThing"); }});
  world.AddScene({"two", nullptr, [&](engine::World& w) { ++built; }});
  world.LoadSceneNow(0);
  auto* keeper = world.CreateObject("profile");
  auto& log = events;
  keeper->AddComponent<LifeLog>(&log);
  // Marked before the load is asked for; sceneThing is left unmarked for comparison, and its
  // handle has to read empty after the same load.
  world.DontDestroyOnLoad(keeper);
  engine::Ref<engine::GameObject> thing(world.FindObject("sceneThing"));
  ASSERT_TRUE(thing);
  world.LoadScene(1);
  Frames(1);
  // One build from LoadSceneNow(0) and one from LoadScene(1), which takes effect during the frame
  // just run.
  EXPECT_EQ(built, 2);
  EXPECT_FALSE(thing);
  EXPECT_EQ(world.FindObjectOfType<LifeLog>(), keeper->GetComponent<LifeLog>());
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPosition) {
  auto* a = world.CreateObject("a");
  a->localPosition = {3, 0, 0};
  a->localScale = {2, 2, 1};
  auto* b = world.CreateObject("b");
  b->localPosition = {5, 4, 0};
  // With true the local position is worked out anew so that b stays where it is: x becomes (5 - 3)
  // / 2 = 1, undoing the parent's offset and then its scale.
  b->SetParent(a, true);
  EXPECT_NEAR(b->position().x, 5, 1e-5);
  EXPECT_NEAR(b->position().y, 4, 1e-5);
  EXPECT_NEAR(b->localPosition.x, 1, 1e-5);
}

}  // namespace
