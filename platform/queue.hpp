// A first-in, first-out queue that never allocates.

#pragma once

namespace ringpulse {

// Items are chained through their own `next` member, so each can be in one queue at a time.
template <typename Item>
class Queue {
 public:
  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  bool empty() const { return first_ == nullptr; }

  // `front` and `pop` need a queue that is not empty.
  Item& front() const { return *first_; }

  Item& pop() {
    Item& item = front();
    first_ = &item == last_ ? nullptr : item.next;
    return item;
  }

  void push(Item& item) {
    if (empty()) {
      first_ = &item;
    } else {
      last_->next = &item;
    }
    last_ = &item;
  }

  void clear() { first_ = nullptr; }

 private:
  // To save stores, nobody resets `last_` in an empty queue, nor `next` in the last item.
  Item* first_ = nullptr;
  Item* last_ = nullptr;
};

}  // namespace ringpulse
