/*
 * Loads each sprite the table scene lists and prints the memory their pixels take, at four bytes
 * each: the total, then up to forty of the largest.
 */
#include <cstdio>
#include <algorithm>
#include "content/Content.h"
#include "content/table/TableScene.h"
#include "content/table/TableSprites.h"
#include "engine/World.h"
#include "engine/Log.h"
int main() {
  engine::SetLogToStderr(false);
  engine::World w;
  content::RegisterContent(w);
  std::vector<std::pair<long,std::string>> v; long total=0;
  for (auto& p : content::table::TableSceneAssets()) { auto s = w.resources.LoadSprite(p); long b = s->image ? long(s->image->pixels.size())*4 : 0; total+=b; v.push_back({b,p}); }
  // Sorting through reverse iterators puts the largest byte count first.
  std::sort(v.rbegin(), v.rend());
  std::printf("total %ld KB in %zu\n", total/1024, v.size());
  for (int i=0;i<40 && i<(int)v.size();++i) std::printf("%8ld KB %s\n", v[i].first/1024, v[i].second.c_str());
}
