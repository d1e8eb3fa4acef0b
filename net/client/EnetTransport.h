#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/client/ClientTransport.h"

struct _ENetHost;
struct _ENetPeer;

namespace derrape::net {

// A client's ENet link to a room server at host:port.
class EnetTransport : public ClientTransport {
 public:
  struct HostDeleter {
    void operator()(_ENetHost* host) const;
  };

  EnetTransport(const std::string& host, std::uint16_t port);
  ~EnetTransport() override;
  EnetTransport(const EnetTransport&) = delete;
  EnetTransport& operator=(const EnetTransport&) = delete;

  void Send(std::span<const std::uint8_t> packet, bool reliable) override;
  void Poll(std::vector<TransportEvent>& events) override;

  // UDP payload bytes so far, ENet's own headers and acknowledgements included.
  std::uint64_t BytesSent() const;
  std::uint64_t BytesReceived() const;
  // The UDP socket the link reads (-1: none), for a caller that waits on many links at once.
  int Socket() const;

 private:
  std::unique_ptr<_ENetHost, HostDeleter> host_;
  _ENetPeer* peer_ = nullptr;  // owned by host_
  bool failed_ = false;        // reported as a disconnect at the first Poll
  bool connected_ = false;
};

}  // namespace derrape::net
