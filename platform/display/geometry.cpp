/*
 * Combines rectangles by their edges and builds, chains and inverts the matrices that map them.
 * Every method returns a new value and leaves its operands unchanged. Degenerate input yields a
 * default rectangle or a zero matrix, not an error.
 */
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {

Rect Rect::intersection(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

Rect Rect::united(const Rect& o) const {
  // An empty operand's position must not stretch the box: {0,0,0,0} with {10,10,5,5} gives the
  // latter, not {0,0,15,15}.
  if (o.empty()) return *this;
  if (empty()) return o;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
  return {l, t, r - l, b - t};
}

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
  Matrix m;
  if (rotationDeg == 0) {
    m.a = scaleX;
    m.d = scaleY;
  } else {
    double r = rotationDeg * std::numbers::pi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    m.a = scaleX * c;
    m.b = scaleX * s;
    m.c = -scaleY * s;
    m.d = scaleY * c;
  }
  m.tx = x;
  m.ty = y;
  return m;
}

Matrix Matrix::operator*(const Matrix& o) const {
  Matrix m;
  m.a = a * o.a + c * o.b;
  m.b = b * o.a + d * o.b;
  m.c = a * o.c + c * o.d;
  m.d = b * o.c + d * o.d;
  m.tx = a * o.tx + c * o.ty + tx;
  m.ty = b * o.tx + d * o.ty + ty;
  return m;
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  // Also catches an overflowed or NaN determinant.
  if (det == 0 || !std::isfinite(det)) return Matrix{0, 0, 0, 0, 0, 0};
  Matrix m;
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  // Needs the inverted a to d set above: scale 2 with tx 10 gives m.a 0.5 and m.tx -5.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

std::array<Point, 4> Matrix::applyCorners(const Rect& r) const {
  return {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.right(), r.bottom()}),
          apply({r.x, r.bottom()})};
}

Rect Matrix::applyBounds(const Rect& r) const {
  if (r.empty()) return {};
  auto p = applyCorners(r);
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  // Rotation can make any corner the extreme one: 10x20 at the origin, turned 90 degrees, spans x
  // -20 to 0.
  for (const auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

}  // namespace lf
