// Paths of the start menu. The program's own folder stands for the disc, and
// every path is built on it. Values from "autorun.inf" and from links may be
// written with "\" as on the discs' first home, or with "/".
#pragma once

#include <string>
#include <string_view>

namespace autorun {

// The folder of the program file without its trailing "/": "" for a program
// in the root folder, so every path built on it adds its own "/".
std::string GetRootDir(std::string_view programFile);

// "\" written as "/".
std::string ToSlashes(std::string_view path);

// The start page under rootDir named by an "html" value: only the value's
// last folder name and its file name count. "" when the value names no
// folder, or a single folder only.
std::string ResolvePagePath(std::string_view value, std::string_view rootDir);

// The file a non-empty "bridge" value names under rootDir, a leading
// "macro:cdrompath" standing for rootDir itself.
std::string BridgeFile(std::string_view value, std::string_view rootDir);

// A file (anything but a folder) or a folder at path. A byte with code 0
// ends the path, as it does for the system's own path calls.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

}  // namespace autorun
