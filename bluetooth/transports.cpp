/*
 * Opens stream sockets to the device, over loopback TCP or RFCOMM, and asks a device's SDP server
 * for its Serial Port channel. Both connect functions make a non-blocking socket, fill in the
 * address and leave the bounded wait to ConnectWithin. A failure comes back as an empty holder or
 * optional, with no reason attached. The SDP lists come from a C library, so each is held with a
 * deleter that matches how much of its contents it owns.
 */
#include "bluetooth/transports.h"

#include <arpa/inet.h>
#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>
#include <bluetooth/sdp.h>
#include <bluetooth/sdp_lib.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace bluetoothio {
namespace {

// Paging a Bluetooth device that is in range takes a few seconds at most.
constexpr int kConnectTimeoutMs = 10000;

// Connects the non-blocking socket `fd` within the time-out; the socket
// stays non-blocking for the link's bounded sends and receives.
platform::UniqueFd ConnectWithin(platform::UniqueFd fd, const sockaddr* to, socklen_t length) {
  // Callers may pass on the result of socket() unchecked; ConnectRfcomm does.
  if (!fd) return {};
  if (::connect(fd.get(), to, length) != 0) {
    // After either error the attempt goes on in the background, so it is waited for rather than
    // started again.
    if (errno != EINPROGRESS && errno != EINTR) return {};
    pollfd p{fd.get(), POLLOUT, 0};
    int r;
    do {
      r = ::poll(&p, 1, kConnectTimeoutMs);
    } while (r < 0 && errno == EINTR);
    // Writable means only that the attempt has ended. On a refused port poll returns 1 and
    // SO_ERROR holds ECONNREFUSED, so the outcome must be read from there.
    int error = 0;
    socklen_t size = sizeof error;
    if (r <= 0 || ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
      return {};
  }
  return fd;
}

std::optional<bdaddr_t> ParseAddress(const std::string& address) {
  bdaddr_t parsed{};
  if (bachk(address.c_str()) < 0 || str2ba(address.c_str(), &parsed) < 0) return std::nullopt;
  return parsed;
}

struct SdpClose {
  void operator()(sdp_session_t* s) const { sdp_close(s); }
};
// Frees the nodes alone: their data are local variables of SerialPortChannel and must not be
// freed.
struct SdpListFree {
  void operator()(sdp_list_t* l) const { sdp_list_free(l, nullptr); }
};
// Here the list owns its records, so each is freed along with its node.
struct SdpRecordListFree {
  void operator()(sdp_list_t* l) const {
    sdp_list_free(l, [](void* r) { sdp_record_free(static_cast<sdp_record_t*>(r)); });
  }
};
// A list of lists: the inner ones go first, as freeing the outer nodes would lose the pointers to
// them. The protocol data inside still belong to the record and are left alone.
struct SdpProtoListFree {
  void operator()(sdp_list_t* l) const {
    for (sdp_list_t* p = l; p; p = p->next)
      sdp_list_free(static_cast<sdp_list_t*>(p->data), nullptr);
    sdp_list_free(l, nullptr);
  }
};

}  // namespace

// Only the variable's presence counts. With an unusable value the test transport is still chosen
// and then fails to connect, rather than falling back to Bluetooth.
bool TestTransportRequested() { return std::getenv(kTestTransportVariable) != nullptr; }

std::optional<std::uint16_t> TestTransportPort() {
  const char* value = std::getenv(kTestTransportVariable);
  if (!value) return std::nullopt;
  const char* end = value + std::strlen(value);
  unsigned port = 0;
  const auto [at, error] = std::from_chars(value, end, port);
  // The whole text must be the number: "80x" stops at the x, so `at` is not `end`, and "70000"
  // parses but is above 65535.
  if (error != std::errc() || at != end || port < 1 || port > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(port);
}

platform::UniqueFd ConnectLoopback(std::uint16_t port) {
  platform::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!fd) return {};
  // Command packets are 6 bytes; waiting to fill a segment would stall every exchange.
  const int one = 1;
  ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  // The test transport never leaves this machine, whatever the environment says.
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return ConnectWithin(std::move(fd), reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

platform::UniqueFd ConnectRfcomm(const std::string& address, std::uint8_t channel) {
  const std::optional<bdaddr_t> to = ParseAddress(address);
  if (!to || channel < 1 || channel > 30) return {};
  platform::UniqueFd fd(
      ::socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, BTPROTO_RFCOMM));
  sockaddr_rc remote{};
  remote.rc_family = AF_BLUETOOTH;
  remote.rc_bdaddr = *to;
  remote.rc_channel = channel;
  return ConnectWithin(std::move(fd), reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
}

std::optional<std::uint8_t> SerialPortChannel(const std::string& address) {
  std::optional<bdaddr_t> target = ParseAddress(address);
  if (!target) return std::nullopt;
  bdaddr_t any{};
  const std::unique_ptr<sdp_session_t, SdpClose> session(
      sdp_connect(&any, &*target, SDP_RETRY_IF_BUSY));
  if (!session) return std::nullopt;
  uuid_t serialPort;
  sdp_uuid16_create(&serialPort, SERIAL_PORT_SVCLASS_ID);
  // An attribute range packs the first id into the high 16 bits and the last into the low 16:
  // 0x0000 to 0xffff asks for every attribute.
  std::uint32_t range = 0x0000ffff;
  // The nodes point at `serialPort` and `range` themselves, so both must outlive the request.
  const std::unique_ptr<sdp_list_t, SdpListFree> search(sdp_list_append(nullptr, &serialPort));
  const std::unique_ptr<sdp_list_t, SdpListFree> attributes(sdp_list_append(nullptr, &range));
  sdp_list_t* found = nullptr;
  if (sdp_service_search_attr_req(session.get(), search.get(), SDP_ATTR_REQ_RANGE, attributes.get(),
                                  &found) != 0)
    return std::nullopt;
  const std::unique_ptr<sdp_list_t, SdpRecordListFree> records(found);
  for (sdp_list_t* r = records.get(); r; r = r->next) {
    sdp_list_t* protocols = nullptr;
    if (sdp_get_access_protos(static_cast<sdp_record_t*>(r->data), &protocols) != 0) continue;
    // Released at the end of each round, while `records` still holds the record these lists point
    // into.
    const std::unique_ptr<sdp_list_t, SdpProtoListFree> owned(protocols);
    const int channel = sdp_get_proto_port(protocols, RFCOMM_UUID);
    // A record without RFCOMM gives 0 and is passed over; the first record with a channel in range
    // wins.
    if (channel >= 1 && channel <= 30) return static_cast<std::uint8_t>(channel);
  }
  return std::nullopt;
}

}  // namespace bluetoothio
