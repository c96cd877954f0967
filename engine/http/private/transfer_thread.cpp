/*
 * Runs all curl work on one thread around a single multi handle. `Add` queues a transfer under the
 * mutex and wakes the loop. Each round of `Run` starts what may start, lets curl work, and ends
 * what is finished or aborted. `_running` is touched only by that thread, while `_waiting` is
 * shared and needs the lock. Each transfer leaves through its `Finish`, even at shutdown.
 */
#include "engine/http/private/transfer_thread.h"

#include <algorithm>
#include <csignal>
#include <utility>

namespace orvale {
namespace {

constexpr std::ptrdiff_t MaxDownloads = 4;
/// How soon an abandoned transfer is noticed.
constexpr int PollMilliseconds = 100;

CURLM* NewMulti() {
    static std::once_flag initialised;
    // Global initialisation must come before other curl calls and happen once, even if several
    // threads get here together.
    std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

bool IsDownload(const HttpTransfer& transfer) {
    return !transfer.request.saveTo.empty();
}

/// Writing to a connection that the server has closed must be an error, not the end of the game.
void IgnoreBrokenPipes() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

TransferThread::TransferThread()
    : _multi(NewMulti(), curl_multi_cleanup), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

TransferThread::~TransferThread() {
    // `Run` needs this lock before it resets `_multi`, so the handle still exists for the wakeup,
    // even if the thread notices the stop at once.
    const std::scoped_lock lock(_mutex);
    _thread.request_stop();
    curl_multi_wakeup(_multi.get());
}

void TransferThread::Add(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(transfer));
    curl_multi_wakeup(_multi.get());
}

void TransferThread::Run(const std::stop_token& stop) {
    IgnoreBrokenPipes();
    while (!stop.stop_requested()) {
        BeginWaiting();
        int unfinished = 0;
        curl_multi_perform(_multi.get(), &unfinished);
        // The loop sleeps only if nothing ended, because an ended download may have freed a place
        // for a waiting one.
        if (!EndFinished()) curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

    const std::scoped_lock lock(_mutex);
    while (!_running.empty()) End(_running.begin(), CURLE_ABORTED_BY_CALLBACK);
    for (const auto& transfer : _waiting) transfer->Finish({.error = "Abandoned"});
    _multi.reset();
}

void TransferThread::BeginWaiting() {
    const std::scoped_lock lock(_mutex);
    auto downloads = std::ranges::count_if(_running, IsDownload, &Exchange::Transfer);
    // The queue is emptied first, so downloads put back below are not visited again in this round,
    // and they keep their order.
    for (auto& transfer : std::exchange(_waiting, {})) {
        if (transfer->isAborted) {
            // Dropped while still queued, so no connection is opened for it.
            transfer->Finish({.error = "Abandoned"});
        } else if (IsDownload(*transfer) && downloads++ >= MaxDownloads) {
            // With three running and two waiting, the first sees 3 and starts, and the second sees
            // 4 and goes back. Other requests are neither counted nor held up.
            _waiting.push_back(std::move(transfer));
        } else {
            Begin(transfer);
        }
    }
}

void TransferThread::Begin(const std::shared_ptr<HttpTransfer>& transfer) try {
    curl_multi_add_handle(_multi.get(), _running.emplace_back(transfer).Handle());
} catch (const std::exception& error) {
    // An `Exchange` that throws while being constructed never enters `_running`, so the transfer
    // is finished here with the reason, such as a malformed URL.
    transfer->Finish({.error = error.what()});
}

bool TransferThread::EndFinished() {
    const auto before = _running.size();
    int left = 0;
    while (const auto* message = curl_multi_info_read(_multi.get(), &left)) {
        End(std::ranges::find(_running, message->easy_handle, &Exchange::Handle), message->data.result);
    }
    for (auto next = _running.begin(); next != _running.end();) {
        // The iterator moves on before `End` erases the element it pointed to.
        if (const auto exchange = next++; exchange->Transfer().isAborted) End(exchange, CURLE_ABORTED_BY_CALLBACK);
    }
    return _running.size() < before;
}

void TransferThread::End(std::list<Exchange>::iterator exchange, CURLcode code) {
    // The handle has to leave the multi handle before erasing the exchange cleans it up.
    curl_multi_remove_handle(_multi.get(), exchange->Handle());
    exchange->Finish(code);
    _running.erase(exchange);
}

}  // namespace orvale
