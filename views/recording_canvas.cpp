/*
 * Turns each drawing call into a record and answers questions about the list. Selections only
 * change members; each drawing method takes a snapshot of them through Begin, fills in the fields
 * of its operation and appends the record, so the list is in drawing order. The searches below
 * return copies, which stay valid after Clear.
 */
#include "views/recording_canvas.h"

#include <algorithm>

namespace views {

// The empty braces zero the fields an operation does not use, so a Line record has an empty
// rectangle and text.
DrawCall RecordingCanvas::Begin(DrawOp op) const {
  DrawCall call{};
  call.op = op;
  call.pen = pen_;
  call.font = font_;
  call.backgroundMode = backgroundMode_;
  call.textColour = textColour_;
  call.backgroundColour = backgroundColour_;
  return call;
}

void RecordingCanvas::FillRect(const Rect& rect, Rgb colour) {
  DrawCall call = Begin(DrawOp::FillRect);
  call.rect = rect;
  call.fill = colour;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::FrameRect(const Rect& rect) {
  DrawCall call = Begin(DrawOp::FrameRect);
  call.rect = rect;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::DrawRaisedEdge(const Rect& rect) {
  DrawCall call = Begin(DrawOp::RaisedEdge);
  call.rect = rect;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::Line(Point from, Point to) {
  DrawCall call = Begin(DrawOp::Line);
  call.points = {from, to};
  calls_.push_back(std::move(call));
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
  DrawCall call = Begin(DrawOp::Polyline);
  // Copied because a span only refers to the caller's points, which may change after the call.
  // Short polylines are recorded too, even those that would draw nothing.
  call.points.assign(points.begin(), points.end());
  calls_.push_back(std::move(call));
}

void RecordingCanvas::DrawText(const std::string& s, const Rect& rect, unsigned flags) {
  DrawCall call = Begin(DrawOp::DrawText);
  call.text = s;
  call.rect = rect;
  call.flags = flags;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::TextOut(Point at, const std::string& s) {
  DrawCall call = Begin(DrawOp::TextOut);
  call.text = s;
  call.points = {at};
  calls_.push_back(std::move(call));
}

TextMetrics RecordingCanvas::MetricsOf(const Font& font) {
  // A height of 17 gives a width of 8; a height of 1 would give 0 and is raised to 1.
  return {font.height, std::max(1, font.height / 2)};
}

Size RecordingCanvas::GetTextExtent(const std::string& s) const {
  const TextMetrics m = GetTextMetrics();
  // At height 16, "abc" measures 24 by 16.
  return {static_cast<int>(s.size()) * m.averageCharWidth, m.height};
}

std::vector<DrawCall> RecordingCanvas::CallsOf(DrawOp op) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<DrawCall> RecordingCanvas::CallsWithPen(DrawOp op, const Pen& pen) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.op == op && c.pen == pen) out.push_back(c);
  return out;
}

std::vector<Point> RecordingCanvas::PolylinePoints(const Pen& pen) const {
  std::vector<Point> out;
  for (const auto& c : calls_) {
    // Empty pieces are skipped because front() needs a point.
    if (c.op != DrawOp::Polyline || c.pen != pen || c.points.empty()) continue;
    // A piece that starts where the last one ended continues it.
    const bool continues = !out.empty() && out.back() == c.points.front();
    // Pieces (0, 0), (5, 5) and (5, 5), (9, 2) give three points: the shared one is kept once.
    out.insert(out.end(), c.points.begin() + (continues ? 1 : 0), c.points.end());
  }
  return out;
}

std::optional<DrawCall> RecordingCanvas::FindText(const std::string& s) const {
  for (const auto& c : calls_)
    if ((c.op == DrawOp::DrawText || c.op == DrawOp::TextOut) && c.text == s) return c;
  return std::nullopt;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.op == DrawOp::DrawText || c.op == DrawOp::TextOut) out.push_back(c.text);
  return out;
}

}  // namespace views
