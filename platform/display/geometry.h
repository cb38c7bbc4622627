// Points, rectangles and 2D affine matrices of the display tree.
#pragma once

#include <array>

namespace lf {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// Axis-aligned rectangle; width or height <= 0 means empty.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;
  bool empty() const { return width <= 0 || height <= 0; }
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  // Edges included, so a point on the border is inside.
  bool contains(double px, double py) const {
    return !empty() && px >= x && px <= x + width && py >= y && py <= y + height;
  }
  // Overlap of positive area; rectangles that only touch do not intersect.
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() &&
           o.y < bottom();
  }
  Rect intersection(const Rect& o) const;
  // Smallest rectangle holding both; an empty operand is ignored.
  Rect united(const Rect& o) const;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, clockwise on screen since y grows downwards), then translate.
  static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg);
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: (this * other)(p) == this(other(p)).
  Matrix operator*(const Matrix& other) const;
  // Inverse; a singular matrix (a zero scale) gives the zero matrix.
  Matrix inverted() const;
  // The four corners of r mapped, in order top-left, top-right, bottom-right, bottom-left.
  std::array<Point, 4> applyCorners(const Rect& r) const;
  // Bounding box of r mapped.
  Rect applyBounds(const Rect& r) const;
};

}  // namespace lf
