#pragma once

#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/http/private/exchange.h"

namespace orvale {

/// Carries out transfers side by side on one thread. Downloads take turns, a few at a time; other requests start at
/// once. Destroying it ends what is left as connection errors.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void Add(std::shared_ptr<HttpTransfer> transfer);

private:
    void Run(const std::stop_token& stop);
    void BeginWaiting();
    void Begin(const std::shared_ptr<HttpTransfer>& transfer);
    bool EndFinished();
    void End(std::list<Exchange>::iterator exchange, CURLcode code);

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
    std::mutex _mutex;
    std::deque<std::shared_ptr<HttpTransfer>> _waiting;
    std::list<Exchange> _running;
    std::jthread _thread;
};

}  // namespace orvale
