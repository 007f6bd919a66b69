#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "content/art/ArtCatalog.h"
#include "content/art/ContactSheet.h"

namespace content::art {
namespace {

double MaxWidth(const std::vector<SheetItem>& items) {
  double w = 1;
  for (const SheetItem& item : items) w = std::max(w, double(item.image->width));
  return w;
}

TEST(ArtCatalog, Sheets) {
  const char* dir = std::getenv("BLACKJACK_ART_SHEET");
  std::vector<ArtEntry> entries = ArtCatalog();
  std::vector<engine::Image> images;
  for (auto& e : entries) images.push_back(e.draw());
  if (!dir) return;
  std::map<std::string, std::vector<SheetItem>> groups;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& p = entries[i].path;
    size_t slash = p.rfind('/');
    groups[p.substr(0, slash)].push_back({p.substr(slash + 1), &images[i]});
  }
  // A closer look at a few pictures: BLACKJACK_ART_ZOOM="path1,path2,...".
  if (const char* zoom = std::getenv("BLACKJACK_ART_ZOOM")) {
    std::vector<SheetItem> items;
    std::string list = std::string(zoom) + ",";
    for (size_t start = 0, comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
      for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].path == list.substr(start, comma - start)) items.push_back({entries[i].path, &images[i]});
    if (!items.empty()) EXPECT_TRUE(WritePng(ContactSheet(items, 4, std::min(2.0, 1100.0 / MaxWidth(items))), std::string(dir) + "/zoom.png"));
  }
  for (auto& [folder, items] : groups) {
    std::string name = folder;
    for (char& c : name) if (c == '/') c = '_';
    EXPECT_TRUE(WritePng(ContactSheet(items, 13, std::min(1.0, 300.0 / MaxWidth(items))), std::string(dir) + "/" + name + ".png"));
  }
}

}  // namespace
}  // namespace content::art
