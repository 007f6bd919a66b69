// The frame keeps lists of what updates and what draws instead of walking
// the tree: the order must still be the hierarchy's after every kind of
// change, and settings that change without touching the tree (sorting
// orders, masks that move) must still count at once.
#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace {

using FrameListsTest = enginetest::WorldTest;

// Logs its object's name on every Update, so the shared log reads as the order in which the frame
// ran its tickers.
struct Ticker : engine::Component<Ticker> {
  explicit Ticker(std::vector<std::string>* l) : log(l) {}
  // Borrowed, not owned: the tests pass the address of the fixture's events, so several tickers
  // write into one list.
  std::vector<std::string>* log;
  std::function<void()> onUpdate;
  void Update() override {
    log->push_back(name());
    // The hook runs after the name is logged, so whatever it switches on or off cannot take back
    // this ticker's own entry.
    if (onUpdate) onUpdate();
  }
};

// An Update the engine cannot see from outside, and one inherited from a base.
class Hidden : public engine::Component<Hidden> {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};
struct Counter : engine::Component<Counter> {
  int updates = 0;
  void Update() override { ++updates; }
};
// Has no Update of its own: the inherited one counts into the inherited field, and each component
// still has its own count.
struct DerivedCounter : engine::Component<DerivedCounter, Counter> {};
// A class made from a component that has no Update of its own.
struct SpinningSprite : engine::SpriteRenderer {
  int updates = 0;
  void Update() override { ++updates; }
};

// The cases build on one another: each change starts from the tree the previous one left, so
// adding, dropping or reordering a row alters the orders expected after it.
TEST_F(FrameListsTest, UpdatesFollowTheHierarchyAfterEveryChange) {
  auto make = [&](const char* name, engine::GameObject* parent = nullptr) {
    auto* o = world.CreateObject(name, parent);
    return std::pair{o, o->AddComponent<Ticker>(&events)};
  };
  auto [a, ta] = make("a");
  auto [b, tb] = make("b");
  auto [c, tc] = make("c");
  auto [a1, ta1] = make("a1", a);
  // One frame runs before any change, so the cases alter a hierarchy that has already been updated
  // once.
  Frames(1);

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> order;
  };
  // Parents come before their children, and siblings keep their order. Starting from a(a1), b, c,
  // moving c under a puts it behind a1, giving a, a1, c, b; making a1 the last child swaps those
  // two. Switching a off silences its whole subtree, while disabling tc silences c alone.
  Case cases[] = {
      {"as built", [] {}, {"a", "a1", "b", "c"}},
      {"moved under another", [&] { c->SetParent(a); }, {"a", "a1", "c", "b"}},
      {"made the last child", [&] { a1->SetAsLastSibling(); }, {"a", "c", "a1", "b"}},
      {"switched off", [&] { a->SetActive(false); }, {"b"}},
      {"switched on again", [&] { a->SetActive(true); }, {"a", "c", "a1", "b"}},
      {"component disabled", [&] { tc->SetEnabled(false); }, {"a", "a1", "b"}},
      {"kept across scenes: after the scene's roots",
       [&] {
         // Undoes the previous case, so c is heard again in its place under a.
         tc->SetEnabled(true);
         world.DontDestroyOnLoad(a);
       },
       {"b", "a", "c", "a1"}},
      {"a copy, after the scene's last root", [&] { world.Instantiate(*b); }, {"b", "b", "a", "c", "a1"}},
  };
  for (const Case& k : cases) {
    k.change();
    // Cleared after the change, so only names logged by the following frame are compared.
    events.clear();
    Frames(1);
    EXPECT_EQ(events, k.order) << k.what;
  }
}

TEST_F(FrameListsTest, AChangeMadeByAnUpdateCountsFromTheNextTurnOn) {
  auto* a = world.CreateObject("a");
  auto* ta = a->AddComponent<Ticker>(&events);
  auto* b = world.CreateObject("b");
  auto* tb = b->AddComponent<Ticker>(&events);
  auto* c = world.CreateObject("c");
  c->AddComponent<Ticker>(&events);
  Frames(1);
  // With b disabled and a frame run, b has no turn coming when a's hook switches it on in the next
  // frame.
  tb->SetEnabled(false);
  Frames(1);
  // a switches b on and c off: c stops at once, b only starts next frame,
  // as before an update began the frame's list was fixed.
  ta->onUpdate = [&] {
    tb->SetEnabled(true);
    c->SetActive(false);
  };
  events.clear();
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a"}));
  // Without the hook, the second frame shows just the state the first one left: b enabled, c
  // inactive.
  ta->onUpdate = nullptr;
  events.clear();
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

// Exact counts catch an update that runs twice in a frame as well as one that is missed.
TEST_F(FrameListsTest, EveryKindOfUpdateRuns) {
  auto* o = world.CreateObject("o");
  auto* hidden = o->AddComponent<Hidden>();
  auto* counter = o->AddComponent<Counter>();
  auto* derived = o->AddComponent<DerivedCounter>();
  auto* spinning = o->AddComponent<SpinningSprite>();
  Frames(3);
  EXPECT_EQ(spinning->updates, 3);
  EXPECT_EQ(hidden->updates, 3);
  EXPECT_EQ(counter->updates, 3);
  EXPECT_EQ(derived->updates, 3);
}

// Registers a plain opaque white 10 x 10 picture under the path and loads it. Draws are told apart
// by texture id, so each caller passes a path of its own.
engine::Sprite Square(engine::World& world, const std::string& path) {
  world.resources.RegisterSprite(path, [] {
    engine::Image img(10, 10);
    for (auto& p : img.pixels) p = 0xFFFFFFFFu;
    return img;
  });
  return world.resources.LoadSprite(path);
}

TEST_F(FrameListsTest, DrawOrderFollowsTheHierarchyAndSettingsCountAtOnce) {
  world.CreateObject("cam")->AddComponent<engine::Camera>();
  auto* p = world.CreateObject("p");
  auto* q = world.CreateObject("q");
  auto* sp = p->AddComponent<engine::SpriteRenderer>(Square(world, "p"));
  auto* sq = q->AddComponent<engine::SpriteRenderer>(Square(world, "q"));
  engine::SceneRenderer scene;
  engine::DrawList list;
  // Rebuilds the draw list and returns its texture ids in drawing order. No frame is stepped in
  // between, so a changed setting has to show in the very next build. Some calls below ignore the
  // result and only want the list refreshed.
  auto ids = [&] {
    scene.Build(world, list);
    std::vector<std::uint64_t> out;
    for (auto& it : list.items) out.push_back(it.textureId);
    return out;
  };
  const auto P = sp->sprite->id, Q = sq->sprite->id;
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{P, Q}));
  p->SetParent(q);
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{Q, P})) << "a child draws after its parent";
  sq->sortingOrder = 3;
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{P, Q})) << "a sorting order counts at once";
  // Only the parent's renderer goes; its object stays active, so the child p still draws.
  sq->SetEnabled(false);
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{P}));

  // Canvases by sorting order, read every frame; masks clip where they stand now.
  auto canvas = [&](const char* name, int order) {
    // The image is 400 x 400 under a 200 x 100 mask, so it sticks out on all sides and has to be
    // clipped.
    auto* o = world.CreateObject(name);
    auto* cv = o->AddComponent<engine::Canvas>();
    cv->sortingOrder = order;
    auto* panel = world.CreateObject("panel", o);
    panel->AddComponent<engine::RectTransform>(engine::Vec2{200, 100});
    panel->AddComponent<engine::RectMask>();
    auto* img = world.CreateObject("img", panel);
    img->AddComponent<engine::RectTransform>(engine::Vec2{400, 400});
    img->AddComponent<engine::UiImage>(Square(world, name));
    return std::pair{cv, panel};
  };
  // The canvas made first has the higher order, so creation order alone would give the wrong
  // result.
  auto [front, frontPanel] = canvas("front", 2);
  auto [back, backPanel] = canvas("back", 1);
  (void)backPanel;
  ids();
  // Three items: p's sprite, then the images of back (order 1) and front (order 2). The sprite q
  // is still disabled.
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[1].textureId,
            back->gameObject()->GetComponentInChildren<engine::UiImage>()->sprite->id);
  back->sortingOrder = 5;
  ids();
  EXPECT_EQ(list.items[2].textureId,
            back->gameObject()->GetComponentInChildren<engine::UiImage>()->sprite->id)
      << "the higher order draws last";
  const auto& frontItem = list.items[1];
  EXPECT_TRUE(frontItem.clipped);
  // The mask is 200 wide and centred at x 540, so its left edge is 540 - 100 = 440.
  EXPECT_EQ(frontItem.clipX, 440);
  EXPECT_EQ(frontItem.clipW, 200);
  frontPanel->localPosition.x = 100;
  // The build refills the list, so the item is looked up again below instead of through the
  // earlier reference.
  ids();
  EXPECT_EQ(list.items[1].clipX, 540) << "the mask moved, the clip with it";
}

}  // namespace
