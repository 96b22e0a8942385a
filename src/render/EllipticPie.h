// Antialiased filled elliptical pie, the shape of rounded-corner pieces: an arc of cubic Bézier
// segments closed to the centre, flattened and filled by the polygon filler (even-odd, 8
// subsample rows).
#pragma once

#include "base/Geometry.h"
#include "render/Bitmap32.h"
#include "render/Color.h"

#include <cstdint>
#include <vector>

namespace vrln {

// Fills the pie of the ellipse around centre with radii rx, ry (16.16 fixed point) from
// startAngle to endAngle (radians, mathematical: the point at angle a is
// (cx + rx cos a, cy - ry sin a) in bitmap coordinates), closed through the centre, blended with
// B.CombineMode. Keeps its flattening buffer between calls; not reentrant.
// With centre (0, 0), start 3pi/4 and end 9pi/4 the part inside B is the quarter ellipse
// x >= 0, y >= 0.
void FillEllipticPie(TBitmap32& B, TFixedPoint centre, TFixed rx, TFixed ry, double startAngle,
                     double endAngle, TColor32 colour);

// The closed Bézier point list of the pie: the first arc point, then for each cubic segment its
// two control points and its end; the last segment runs straight from the arc's end to the centre.
// Empty when the arc is too small to draw or an angle is not finite.
std::vector<TFixedPoint> EllipticPieBezier(TFixedPoint centre, TFixed rx, TFixed ry, double startAngle,
                                           double endAngle);

// The polygon FillEllipticPie fills into a width x height bitmap; empty when nothing is drawn.
std::vector<TFixedPoint> EllipticPiePolygon(int32_t width, int32_t height, TFixedPoint centre, TFixed rx,
                                            TFixed ry, double startAngle, double endAngle);

} // namespace vrln
