// A canvas that draws nothing and keeps every call with the state in force
// at the time, for tests and benchmarks of the views' drawing.
//
// Text model: a font's line height is its cell height and its average
// character width is half of it (rounded down, at least 1); the extent of a
// text is its length in characters times that width by the line height. Real
// fonts differ, but layouts that depend on text size become exact numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "views/canvas.h"

namespace views {

enum class DrawOp { FillRect, FrameRect, RaisedEdge, Line, Polyline, DrawText, TextOut };

struct DrawCall {
  DrawOp op;
  Pen pen;  // in force for every call
  Font font;
  Rgb fill;                   // FillRect
  Rect rect;                  // FillRect, FrameRect, RaisedEdge, DrawText
  std::vector<Point> points;  // Line (two), Polyline, TextOut (one)
  std::string text;           // DrawText, TextOut
  unsigned flags = 0;         // DrawText
  BackgroundMode backgroundMode;
  Rgb textColour;
  Rgb backgroundColour;
};

class RecordingCanvas : public Canvas {
 public:
  void SetFont(const Font& font) override { font_ = font; }
  void SetPen(const Pen& pen) override { pen_ = pen; }
  void SetTextColour(Rgb colour) override { textColour_ = colour; }
  void SetBackgroundColour(Rgb colour) override { backgroundColour_ = colour; }
  void SetBackgroundMode(BackgroundMode mode) override { backgroundMode_ = mode; }

  void FillRect(const Rect& rect, Rgb colour) override;
  void FrameRect(const Rect& rect) override;
  void DrawRaisedEdge(const Rect& rect) override;
  void Line(Point from, Point to) override;
  void Polyline(std::span<const Point> points) override;
  void DrawText(const std::string& s, const Rect& rect, unsigned flags) override;
  void TextOut(Point at, const std::string& s) override;

  TextMetrics GetTextMetrics() const override { return MetricsOf(font_); }
  Size GetTextExtent(const std::string& s) const override;

  static TextMetrics MetricsOf(const Font& font);

  // Queries over what was drawn.
  const std::vector<DrawCall>& Calls() const { return calls_; }
  std::vector<DrawCall> CallsOf(DrawOp op) const;
  // Calls of `op` drawn with `pen`.
  std::vector<DrawCall> CallsWithPen(DrawOp op, const Pen& pen) const;
  // The points of every polyline drawn with `pen`, joined in drawing order;
  // a polyline that starts where the one before ended continues it (a long
  // curve comes in pieces).
  std::vector<Point> PolylinePoints(const Pen& pen) const;
  // The first DrawText or TextOut of exactly `s`.
  std::optional<DrawCall> FindText(const std::string& s) const;
  // Every DrawText and TextOut, in order.
  std::vector<std::string> Texts() const;
  void Clear() { calls_.clear(); }

 private:
  DrawCall Begin(DrawOp op) const;

  Pen pen_ = kDefaultPen;
  Font font_{"System", 16, FontWeight::Bold, false};
  Rgb textColour_ = kBlack;
  Rgb backgroundColour_ = kWhite;
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  std::vector<DrawCall> calls_;
};

}  // namespace views
