// The patient record's texts between the file's Windows-1252 bytes and the
// UTF-8 the rest of the program works in.
#include <cstring>

#include "platform/cp1252.h"
#include "recordings/model.h"

namespace recordings {

namespace {

// A text that fills all N bytes has no terminating zero, so the search is bounded by N and a miss
// means the whole field is text. With N = 4, "ab" and a zero give length 2, while "abcd" gives 4.
template <std::size_t N>
std::string FieldUtf8(const char (&field)[N]) {
  const void* zero = std::memchr(field, 0, N);
  const std::size_t length =
      zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : N;
  return platform::Cp1252ToUtf8(std::string_view(field, length));
}

// The text is cut while still UTF-8 and converted afterwards; the copy relies on the converted
// bytes numbering at most N. A text of exactly N bytes is stored without a terminating zero, which
// FieldUtf8 accepts.
template <std::size_t N>
void SetField(char (&field)[N], std::string_view utf8) {
  const std::string bytes = platform::Utf8ToCp1252(platform::Utf8PrefixFitting(utf8, N));
  // Clears the tail of a longer earlier text, which would otherwise be read as part of a shorter
  // new one.
  std::memset(field, 0, N);
  std::memcpy(field, bytes.data(), bytes.size());
}

}  // namespace

std::string PatientRecord::Name() const { return FieldUtf8(name); }
void PatientRecord::SetName(std::string_view utf8) { SetField(name, utf8); }
std::string PatientRecord::Text40() const { return FieldUtf8(text40); }
void PatientRecord::SetText40(std::string_view utf8) { SetField(text40, utf8); }
std::string PatientRecord::Text50a() const { return FieldUtf8(text50a); }
void PatientRecord::SetText50a(std::string_view utf8) { SetField(text50a, utf8); }
std::string PatientRecord::Text50b() const { return FieldUtf8(text50b); }
void PatientRecord::SetText50b(std::string_view utf8) { SetField(text50b, utf8); }
std::string PatientRecord::Text90() const { return FieldUtf8(text90); }
void PatientRecord::SetText90(std::string_view utf8) { SetField(text90, utf8); }

std::string PatientRecord::NameFitting(std::string_view utf8) {
  return platform::Utf8PrefixFitting(utf8, kNameChars);
}

}  // namespace recordings
