#pragma once

namespace Vantorel::View::Common {

// How the layout fits a screen of width × height pixels: the canvas scaler's match between
// width (0) and height (1), and the battle camera's vertical field of view in degrees.
struct ScreenFit {
  static constexpr float canvasScalerFactor = 0.65f;

  // The aspect ratio rounded to two decimals (halves to the even neighbour): 1 at 3:4 and wider,
  // and at the two tablet ratios that round to 0.70 and 0.69; 0.65 above 9:16; else 0.
  static float CanvasMatch(int width, int height);
  // The default field of view at 3:4 and wider and at the two tablet ratios exactly, the
  // minimum from 9:16, the maximum on taller screens.
  static float FieldOfView(int width, int height, float minimumFieldOfView, float defaultFieldOfView,
                           float maximumFieldOfView);
};

}  // namespace Vantorel::View::Common
