// The folder tokens of macro links ("cdrompath\docs\manual.pdf") and the
// folders they stand for here.
#pragma once

#include <string>
#include <string_view>

namespace autorun {

struct FolderTokens {
  std::string syspath;
  std::string winpath;
  std::string progfilepath;
  std::string cdrompath;
  std::string mydocpath;
  std::string favpath;
  std::string deskpath;
  std::string progmenupath;
};

// Replaces each token, in the order of the struct, at its first occurrence
// and only as written in lower case.
std::string ReplaceFolderTokens(std::string_view text, const FolderTokens& tokens);

// What the folders of a user are looked up from; "" where a variable is unset.
struct UserEnvironment {
  std::string home;        // $HOME
  std::string configHome;  // $XDG_CONFIG_HOME
  std::string dataHome;    // $XDG_DATA_HOME
  static UserEnvironment FromProcess();
};

// The system folders stand for the Windows and system folders and for the
// programs folder; documents and desktop are the user's XDG folders, the
// programs menu the user's applications folder. There are no favourites
// here, so that token becomes "".
FolderTokens LinuxFolderTokens(std::string rootDir, const UserEnvironment& env);

}  // namespace autorun
