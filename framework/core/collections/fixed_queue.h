/*
 * Wraps a deque whose size is held at or below the capacity given at construction. Dequeue and
 * Peek throw on an empty queue, so callers check Count first.
 */
#pragma once

#include <deque>
#include <stdexcept>
#include <utility>

namespace orvale {

/// A first-in, first-out queue that drops its oldest item when it overflows. It iterates oldest first.
template <class T>
class FixedQueue {
public:
    explicit FixedQueue(int capacity) : _capacity(capacity) {
        if (capacity < 0) throw std::invalid_argument("A queue's capacity cannot be negative.");
    }

    int Capacity() const { return _capacity; }
    int Count() const { return static_cast<int>(_queue.size()); }

    void Enqueue(T item) {
        _queue.push_back(std::move(item));
        // Evicting after the insertion makes capacity 0 work: the new item itself is dropped at
        // once.
        if (Count() > _capacity) _queue.pop_front();
    }

    T Dequeue() {
        RequireItem();
        T oldest = std::move(_queue.front());
        _queue.pop_front();
        return oldest;
    }

    const T& Peek() const {
        RequireItem();
        // The reference is valid until this item is dequeued or evicted.
        return _queue.front();
    }

    auto begin() const { return _queue.begin(); }
    auto end() const { return _queue.end(); }

private:
    void RequireItem() const {
        if (_queue.empty()) throw std::out_of_range("The queue is empty.");
    }

    std::deque<T> _queue;
    int _capacity;
};

}  // namespace orvale
