/*
 * Builds paths below the disc's folder from values that may use either separator, and tests what
 * lies at a path. The root folder carries no trailing slash, so each builder puts exactly one
 * separator behind it.
 */
#include "autorun/core/paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "autorun/core/text_search.h"

namespace autorun {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

int LastSeparatorPos(std::string_view text) {
  return std::max(LastPos("\\", text, false), LastPos("/", text, false));
}

std::filesystem::file_status StatusOf(std::string_view path) {
  const std::string upToNul(path.substr(0, path.find('\0')));
  std::error_code ec;
  // An empty path counts as not found. When the status call fails for another reason, the status
  // is of no known type and both tests below answer false.
  if (upToNul.empty()) return std::filesystem::file_status(std::filesystem::file_type::not_found);
  return std::filesystem::status(upToNul, ec);
}

}  // namespace

std::string GetRootDir(std::string_view programFile) {
  const std::size_t slash = programFile.rfind('/');
  // "/media/disc/menu" gives "/media/disc"; a name without any slash gives "", just as "/menu"
  // does.
  if (slash == std::string_view::npos) return std::string();
  return std::string(programFile.substr(0, slash));
}

std::string ToSlashes(std::string_view path) {
  std::string result(path);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

std::string ResolvePagePath(std::string_view value, std::string_view rootDir) {
  // With root "/media/disc", the value "D:\menu\pages\start.htm" splits at 13 into "start.htm" and
  // "D:\menu\pages". The last separator there gives 8, so the folder is "pages" and the result
  // "/media/disc/pages/start.htm".
  const std::size_t nameStart = value.find_last_of("\\/:");
  if (value.empty() || nameStart == std::string_view::npos) return std::string();
  const std::string_view fileName = value.substr(nameStart + 1);
  std::string_view folder = value.substr(0, nameStart + 1);
  if (!folder.empty() && IsSeparator(folder.back())) folder.remove_suffix(1);
  const int lastSeparator = LastSeparatorPos(folder);
  // Positions count from 1, so 0 means no separator, as for "pages\start.htm". The same counting
  // makes the position the offset of the first character behind the separator.
  if (lastSeparator == 0) return std::string();
  const std::string_view lastFolder = folder.substr(static_cast<std::size_t>(lastSeparator));
  std::string path(rootDir);
  path.append("/").append(lastFolder).append("/").append(fileName);
  return path;
}

std::string BridgeFile(std::string_view value, std::string_view rootDir) {
  constexpr std::string_view kRootToken = "macro:cdrompath";
  if (value.starts_with(kRootToken)) value.remove_prefix(kRootToken.size());
  std::string path(rootDir);
  // "macro:cdrompath\data\a.htm" leaves "\data\a.htm", which brings its own separator;
  // "data\a.htm" needs one added.
  if (value.empty() || !IsSeparator(value.front())) path += '/';
  path += ToSlashes(value);
  return path;
}

bool FileExists(std::string_view path) {
  const auto status = StatusOf(path);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool DirectoryExists(std::string_view path) {
  return std::filesystem::is_directory(StatusOf(path));
}

}  // namespace autorun
