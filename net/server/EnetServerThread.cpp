#include "net/server/EnetServerThread.h"

namespace derrape::net {

EnetServerThread::EnetServerThread(const ServerSettings& settings, const std::string& bindAddress,
                                   std::uint16_t port)
    : server_(std::make_unique<EnetServer>(settings, bindAddress, port)),
      ok_(server_->Ok()),
      error_(server_->Error()),
      port_(server_->Port()) {
  if (!ok_) return;
  thread_ = std::jthread([server = server_.get()](const std::stop_token& stop) {
    while (!stop.stop_requested()) server->Service(kWaitMs);
  });
}

EnetServerThread::~EnetServerThread() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

}  // namespace derrape::net
