// The drawing surface the views paint on. The trend, table and report pages
// draw only through this interface, so the same code paints the window's
// memory bitmap, the printer and the print preview, and a test can record
// every call. Coordinates are integer drawing units with (0, 0) at the top
// left of the drawing rectangle.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace views {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are one past the last column and row, as the system's
// rectangles are.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Half-open: left <= x < right and top <= y < bottom.
  bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class FontWeight : int { Normal = 0, Bold = 700 };

// A font by its character-cell height in drawing units. The face is asked for
// by name; the implementation takes the nearest match where it is missing.
struct Font {
  std::string face = "Arial";
  int height = 16;
  FontWeight weight = FontWeight::Normal;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class PenStyle { Solid, Dash, Dot };

struct Pen {
  Rgb colour = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The pen a drawing context starts with.
inline constexpr Pen kDefaultPen{};

// DrawText flags, with the system's values. Left and top are 0.
namespace text {
inline constexpr unsigned kLeft = 0x00;
inline constexpr unsigned kTop = 0x00;
inline constexpr unsigned kCenter = 0x01;
inline constexpr unsigned kRight = 0x02;
inline constexpr unsigned kVCenter = 0x04;
inline constexpr unsigned kBottom = 0x08;
inline constexpr unsigned kSingleLine = 0x20;
inline constexpr unsigned kNoClip = 0x100;
}  // namespace text

// Height of a line and average character width of the selected font.
struct TextMetrics {
  int height = 0;
  int averageCharWidth = 0;
  friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

enum class BackgroundMode { Transparent, Opaque };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Selection: each stays in force until the next call.
  virtual void SetFont(const Font& font) = 0;
  virtual void SetPen(const Pen& pen) = 0;
  virtual void SetTextColour(Rgb colour) = 0;
  virtual void SetBackgroundColour(Rgb colour) = 0;
  virtual void SetBackgroundMode(BackgroundMode mode) = 0;

  // A solid fill of `rect` with `colour`; no outline.
  virtual void FillRect(const Rect& rect, Rgb colour) = 0;
  // The outline of `rect` with the current pen, inside the rectangle; the
  // inside is not filled.
  virtual void FrameRect(const Rect& rect) = 0;
  // The raised outer edge of a box (a light line top and left, a dark one
  // right and bottom), inside `rect`.
  virtual void DrawRaisedEdge(const Rect& rect) = 0;
  // A line from `from` up to, but not including, `to`, with the current pen.
  virtual void Line(Point from, Point to) = 0;
  // Lines joining the points in order, with the current pen; the last point
  // is not drawn. Fewer than two points draw nothing.
  virtual void Polyline(std::span<const Point> points) = 0;

  // `s` in `rect` with the DrawText `flags` above, in the current font.
  virtual void DrawText(const std::string& s, const Rect& rect, unsigned flags) = 0;
  // `s` with its top-left corner at `at`, in the current font.
  virtual void TextOut(Point at, const std::string& s) = 0;

  virtual TextMetrics GetTextMetrics() const = 0;
  virtual Size GetTextExtent(const std::string& s) const = 0;
};

}  // namespace views
