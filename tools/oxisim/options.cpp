/*
 * Turns the command line into a Config in two steps. ParseOptions reads flags into Options,
 * writing faults straight into its embedded Config and keeping the ID list, seed, start and file
 * name aside; BuildConfig then copies that Config and fills in the samples, so it must run second.
 * The small parsers return an empty optional for malformed text, which ParseOptions turns into an
 * error message and a false result.
 */
#include "tools/oxisim/options.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "tools/oxisim/saved_file.h"
#include "tools/oxisim/wire.h"

namespace oxisim {
namespace {

// Empty parts in the middle are kept, but one after a final separator is not: "a::b" gives three
// parts, "a:" gives one and "" gives none.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// Accepts text that is one number from end to end, decimal or with a 0x prefix. from_chars rejects
// values outside T and skips no spaces, so "256" fails for a byte and "12x" fails on its leftover.
// A minus sign passes for a signed T, which is why callers test for negatives.
template <typename T>
std::optional<T> Number(std::string s) {
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s = s.substr(2);
    base = 16;
  }
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<std::vector<std::uint8_t>> HexBytes(const std::string& s) {
  if (s.size() % 2) return std::nullopt;
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    // The prefix makes Number read each pair as hex: "00FF" gives 0 and 255. Empty text never gets
    // here and yields an empty list, not a failure.
    auto b = Number<std::uint8_t>("0x" + s.substr(i, 2));
    if (!b) return std::nullopt;
    out.push_back(*b);
  }
  return out;
}

// "CMD:A[:B]" with the command resolved; false when malformed.
bool CommandArgs(const std::string& text, std::size_t minArgs, std::size_t maxArgs,
                 std::uint8_t& cmd, std::vector<std::string>& args) {
  std::vector<std::string> parts = Split(text, ':');
  // The empty test comes first because size() - 1 would wrap on an empty list.
  if (parts.empty() || parts.size() - 1 < minArgs || parts.size() - 1 > maxArgs) return false;
  auto c = ParseCommand(parts[0]);
  if (!c) return false;
  cmd = *c;
  args.assign(parts.begin() + 1, parts.end());
  return true;
}

}  // namespace

std::optional<std::size_t> ParseDuration(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t unit = 1;
  std::string digits = text;
  // A bare number counts as seconds. "8h" leaves "8" times 3600, or 28800; a lone "h" leaves no
  // digits and fails in Number.
  switch (text.back()) {
    case 'h':
      unit = 3600;
      digits.pop_back();
      break;
    case 'm':
      unit = 60;
      digits.pop_back();
      break;
    case 's': digits.pop_back(); break;
    default: break;
  }
  auto n = Number<std::size_t>(digits);
  // Dividing the limit instead of multiplying n keeps the test itself from overflowing.
  if (!n || *n > kMaxSavedSamples / unit) return std::nullopt;
  return *n * unit;
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
  DateTime d;
  char t = 0;
  int used = 0;
  // %n stores how many characters were read and is not counted in the 7, so comparing it with the
  // text size refuses trailing characters.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &d.year, &d.month, &d.day, &t,
                  &d.hour, &d.minute, &d.second, &used) != 7 ||
      static_cast<std::size_t>(used) != text.size() || (t != 'T' && t != ' '))
    return std::nullopt;
  // The day is tested against 31 whatever the month; AddSeconds carries the surplus over, so
  // 2026-02-30 becomes 2026-03-02.
  if (d.year < 2000 || d.year > 2127 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 ||
      d.hour > 23 || d.minute > 59 || d.second > 59)
    return std::nullopt;
  return d;
}

std::optional<std::uint8_t> ParseCommand(const std::string& text) {
  static const std::pair<const char*, std::uint8_t> kNames[] = {
      {"info", kCmdDeviceInfo}, {"counts", kCmdRecordCounts}, {"frame", kCmdReadFrame},
      {"stop", kCmdStop},       {"delete", kCmdDeleteData},   {"time1", kCmdSetTime1},
      {"time2", kCmdSetTime2}};
  for (auto [name, code] : kNames)
    if (text == name) return code;
  // Text that is not a name is read as hex even without a prefix: "10" means 0x10, which is 16.
  return Number<std::uint8_t>(text.rfind("0x", 0) == 0 ? text : "0x" + text);
}

// The defaults and limits in this text are typed by hand, so they must follow changes to the
// parser and its constants, such as the --groups limit, which is checked as kMaxPayload /
// kGroupSize.
std::string UsageText() {
  return R"(Usage: oxisim (--pty | --tcp PORT) [options]
Plays a recording pulse oximeter on a pseudo-terminal or a TCP port.

  --pty                 serve on a new pseudo-terminal; its name ("pts/N") is
                        the first line of output; serves until killed
  --tcp PORT            serve on 127.0.0.1:PORT (0 picks one; the port is the
                        first line of output), one connection after another
  --model N             device model code (default 2)
  --baud N              working baud rate the device reports (default 115200)
  --ids LIST            IDs and their lengths, e.g. 1:8h,2:6h,3:30m (or seconds)
  --seed N              seed of the generated nights (default 1; ID i uses seed+i)
  --start DATETIME      first sample, e.g. 2026-12-20T22:30:00
  --file PATH           also serve this saved recording (.dat)
  --file-id N           serve the file as ID N (default: the file's own ID)
  --groups N            samples per data frame (default 256, at most 524)
  --counts F,S,T        the three counts reported; F may be "auto" (frames)
  --pace                delay each reply by its transfer time at the baud rate
Faults. CMD is info, counts, frame, stop, delete, time1, time2 or a hex code (FD):
  --silent CMD[:N]      leave the first N packets unanswered (default: all)
  --status CMD:WORD     reply with this status word (e.g. 0x1234)
  --flags CMD:BYTE      reply with this flags byte
  --length CMD:L        announce payload length L
  --announce CMD:L      announce payload length L, send the payload as it is
  --sync CMD:HEX        begin the reply with these two bytes in place of 55AA
  --bad-trailer CMD     spoil the trailer checksum
  --stray CMD:HEX       send these bytes (e.g. 00FF) before the reply
  --split CMD:N[:MS]    write the reply in N pieces, MS milliseconds apart
  --delay CMD:MS        reply MS milliseconds late
  --frame-status K:WORD data frame K carries this status (0xFFFE, 0xFFFC)
  --drop-frame K[:N]    do not send frame K the first N times (default: never)
  --close-after K       close the link once frame K is sent
  --frame-stray K:HEX   send these bytes just before frame K (its first sending)
  --gap-stray K:HEX     send these bytes shortly after frame K (its first sending)
  --frame-length K:L    frame K's length field says L, its payload stays (first sending)
  --help                this text
)";
}

// Stops at the first bad argument with error set; whatever earlier flags stored in o stays there.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  Config& c = o.config;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves i onto the value, so call it once per flag. The next argument is taken whatever it
    // looks like, even another flag.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    auto bad = [&](const std::string& what) {
      error = "bad or missing value for " + flag + (what.empty() ? "" : ": " + what);
      return false;
    };
    std::uint8_t cmd = 0;
    std::vector<std::string> a;
    if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--pty") {
      o.pty = true;
    } else if (flag == "--pace") {
      c.pace = true;
    } else if (flag == "--bad-trailer") {
      auto v = value();
      if (!v || !CommandArgs(*v, 0, 0, cmd, a)) return bad("");
      c.replies[cmd].badTrailer = true;
    } else {
      // Flags from here on take a value, fetched before the name is compared. A flag without one
      // has to be handled above, or it would swallow the next argument.
      auto v = value();
      if (!v) return bad("");
      if (flag == "--tcp") {
        auto n = Number<std::uint16_t>(*v);
        if (!n) return bad(*v);
        o.tcp = *n;
      } else if (flag == "--model") {
        auto n = Number<int>(*v);
        // DeviceInfoPayload sends the model in two bytes, so larger codes would be cut.
        if (!n || *n < 0 || *n > 0xFFFF) return bad(*v);
        c.model = *n;
      } else if (flag == "--baud") {
        auto n = Number<std::uint32_t>(*v);
        if (!n || *n == 0) return bad(*v);
        c.baud = *n;
      } else if (flag == "--ids") {
        // Items are appended, so a second --ids extends the first: "1:8h,2:6h" stores (1, 28800)
        // and (2, 21600).
        for (const std::string& item : Split(*v, ',')) {
          auto parts = Split(item, ':');
          auto id = parts.size() == 2 ? Number<unsigned>(parts[0]) : std::nullopt;
          auto len = parts.size() == 2 ? ParseDuration(parts[1]) : std::nullopt;
          if (!id || *id < 1 || *id > 127 || !len) return bad(item);
          o.ids.emplace_back(static_cast<std::uint8_t>(*id), *len);
        }
      } else if (flag == "--seed") {
        auto n = Number<std::uint64_t>(*v);
        if (!n) return bad(*v);
        o.seed = *n;
      } else if (flag == "--start") {
        auto d = ParseDateTime(*v);
        if (!d) return bad(*v);
        o.start = *d;
      } else if (flag == "--file") {
        o.file = *v;
      } else if (flag == "--file-id") {
        auto n = Number<unsigned>(*v);
        if (!n || *n < 1 || *n > 127) return bad(*v);
        o.fileId = static_cast<std::uint8_t>(*n);
      } else if (flag == "--groups") {
        auto n = Number<std::size_t>(*v);
        // Refused here with a message; the Device constructor would quietly clamp the same values.
        if (!n || *n < 1 || *n > kMaxPayload / kGroupSize) return bad(*v);
        c.groupsPerFrame = *n;
      } else if (flag == "--counts") {
        auto parts = Split(*v, ',');
        if (parts.size() != 3) return bad(*v);
        auto s = Number<std::uint32_t>(parts[1]), t = Number<std::uint32_t>(parts[2]);
        // f is empty both for "auto" and for a bad number, so the test below looks at the text
        // again to tell them apart. An empty frameCount makes the device report its own count.
        auto f =
            parts[0] == "auto" ? std::optional<std::uint32_t>() : Number<std::uint32_t>(parts[0]);
        if (!s || !t || (parts[0] != "auto" && !f)) return bad(*v);
        c.frameCount = f;
        c.secondCount = *s;
        c.thirdCount = *t;
      } else if (flag == "--silent") {
        if (!CommandArgs(*v, 0, 1, cmd, a)) return bad(*v);
        // No count means kAlways; a count of 0 silences nothing, since the device tests seen <
        // silentTimes.
        auto n = a.empty() ? std::optional<int>(kAlways) : Number<int>(a[0]);
        if (!n || *n < 0) return bad(*v);
        c.replies[cmd].silentTimes = *n;
      } else if (flag == "--status" || flag == "--length" || flag == "--announce") {
        auto n = CommandArgs(*v, 1, 1, cmd, a) ? Number<std::uint16_t>(a[0]) : std::nullopt;
        if (!n) return bad(*v);
        // The three fields share one type, so the flag merely picks which to set. Shape resizes
        // the payload for length, but for announced it rewrites the length bytes alone.
        ReplyFault& r = c.replies[cmd];
        (flag == "--status" ? r.status : flag == "--length" ? r.length : r.announced) = *n;
      } else if (flag == "--sync") {
        auto bytes = CommandArgs(*v, 1, 1, cmd, a) ? HexBytes(a[0]) : std::nullopt;
        if (!bytes || bytes->size() != 2) return bad(*v);
        c.replies[cmd].sync = std::array<std::uint8_t, 2>{(*bytes)[0], (*bytes)[1]};
      } else if (flag == "--flags") {
        auto n = CommandArgs(*v, 1, 1, cmd, a) ? Number<std::uint8_t>(a[0]) : std::nullopt;
        if (!n) return bad(*v);
        c.replies[cmd].flags = *n;
      } else if (flag == "--stray") {
        auto bytes = CommandArgs(*v, 1, 1, cmd, a) ? HexBytes(a[0]) : std::nullopt;
        if (!bytes) return bad(*v);
        c.replies[cmd].stray = *bytes;
      } else if (flag == "--split") {
        if (!CommandArgs(*v, 1, 2, cmd, a)) return bad(*v);
        auto n = Number<int>(a[0]);
        auto gap = a.size() > 1 ? Number<int>(a[1]) : std::optional<int>(0);
        if (!n || *n < 1 || !gap || *gap < 0) return bad(*v);
        c.replies[cmd].pieces = *n;
        c.replies[cmd].pieceGap = std::chrono::milliseconds(*gap);
      } else if (flag == "--delay") {
        auto ms = CommandArgs(*v, 1, 1, cmd, a) ? Number<int>(a[0]) : std::nullopt;
        if (!ms || *ms < 0) return bad(*v);
        c.replies[cmd].delay = std::chrono::milliseconds(*ms);
      } else if (flag == "--frame-status") {
        auto parts = Split(*v, ':');
        // Frame numbers go through Number directly, so unlike in command codes "10" here means
        // ten.
        auto k = parts.size() == 2 ? Number<std::uint32_t>(parts[0]) : std::nullopt;
        auto word = parts.size() == 2 ? Number<std::uint16_t>(parts[1]) : std::nullopt;
        if (!k || !word) return bad(*v);
        c.frames.statusAt[*k] = *word;
      } else if (flag == "--drop-frame") {
        auto parts = Split(*v, ':');
        auto k =
            !parts.empty() && parts.size() <= 2 ? Number<std::uint32_t>(parts[0]) : std::nullopt;
        auto n = parts.size() == 2 ? Number<int>(parts[1]) : std::optional<int>(kAlways);
        if (!k || !n || *n < 0) return bad(*v);
        c.frames.drop[*k] = *n;
      } else if (flag == "--frame-stray" || flag == "--gap-stray") {
        auto parts = Split(*v, ':');
        auto k = parts.size() == 2 ? Number<std::uint32_t>(parts[0]) : std::nullopt;
        auto bytes = parts.size() == 2 ? HexBytes(parts[1]) : std::nullopt;
        if (!k || !bytes || bytes->empty()) return bad(*v);
        (flag == "--frame-stray" ? c.frames.strayBefore : c.frames.strayAfter)[*k] = *bytes;
      } else if (flag == "--frame-length") {
        auto parts = Split(*v, ':');
        auto k = parts.size() == 2 ? Number<std::uint32_t>(parts[0]) : std::nullopt;
        auto l = parts.size() == 2 ? Number<std::uint16_t>(parts[1]) : std::nullopt;
        if (!k || !l) return bad(*v);
        c.frames.lengthAt[*k] = *l;
      } else if (flag == "--close-after") {
        auto k = Number<std::uint32_t>(*v);
        if (!k) return bad(*v);
        c.frames.closeAfter = *k;
      } else {
        error = "unknown flag " + flag;
        return false;
      }
    }
  }
  // Equal means both were given or neither was; --help needs no endpoint.
  if (!o.help && o.pty == o.tcp.has_value()) {
    error = "give one of --pty and --tcp PORT";
    return false;
  }
  return true;
}

bool BuildConfig(const Options& o, Config& config, std::string& error) {
  config = o.config;
  config.ids.clear();
  // The ID is added to the seed so that nights differ between IDs: with seed 1, ID 1 uses 2 and ID
  // 2 uses 3. The order of this list is also the download order.
  for (auto [id, seconds] : o.ids)
    config.ids.push_back(GenerateNight(o.seed + id, id, o.start, seconds).samples);
  if (!o.file.empty()) {
    auto rec = LoadSavedRecording(o.file, &error);
    if (!rec) return false;
    // --file-id wins over the ID stored in the file, and the range test applies to whichever was
    // chosen.
    const std::uint8_t id = o.fileId.value_or(rec->id);
    if (id < 1 || id > 127) {
      error = o.file + ": ID " + std::to_string(id) + " cannot travel (1 to 127); give --file-id";
      return false;
    }
    // Device counts and deletes by each sample's own ID, so the samples are relabelled too. If a
    // generated night has the same ID, a delete clears both.
    for (Sample& s : rec->samples) s.id = id;
    config.ids.push_back(std::move(rec->samples));
  }
  return true;
}

}  // namespace oxisim
