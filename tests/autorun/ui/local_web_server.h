// A web server on 127.0.0.1 for the window tests: it serves fixed pages on
// a thread of its own until it is destroyed.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace testsupport {

class LocalWebServer {
 public:
  // pages: path ("/hostile.html") to HTML; any other path gives 404.
  explicit LocalWebServer(std::map<std::string, std::string> pages);
  ~LocalWebServer();
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  // "http://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;

 private:
  void Serve();
  void Answer(int client) const;

  std::map<std::string, std::string> pages_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testsupport
