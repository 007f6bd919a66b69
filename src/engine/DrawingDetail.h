// How finely art is drawn: picture pixels per nominal pixel. The resources
// set it while a sprite's picture is drawn (a window larger or smaller than
// the reference screen draws its art at its own pixel size); the art's
// canvases read it. It lives on the drawing thread only, for the length of
// one draw, so pictures drawn on several threads at once never share it.
#pragma once

namespace engine {

// The detail the current thread draws at; 1 outside a sprite's draw.
float DrawingDetail();

// Sets the current thread's detail for its lifetime.
class DrawingDetailScope {
 public:
  explicit DrawingDetailScope(float detail);
  ~DrawingDetailScope();
  DrawingDetailScope(const DrawingDetailScope&) = delete;
  DrawingDetailScope& operator=(const DrawingDetailScope&) = delete;

 private:
  float previous_;
};

}  // namespace engine
