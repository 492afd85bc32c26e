#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/notice_listener.h"

// The notices that a stand-in has yet to give, and who listens. One posted during a delivery waits for the
// next.
template <class Notice>
class NoticeQueue {
 public:
  using Listener = NoticeListener<Notice>;

  void Subscribe(Listener& listener) {
    if (!Has(&listener)) listeners.push_back(&listener);
  }
  void Unsubscribe(Listener& listener) { std::erase(listeners, &listener); }

  void Post(Notice notice) { waiting.push_back(std::move(notice)); }

  void Deliver() {
    for (const Notice& notice : std::exchange(waiting, {}))
      for (Listener* listener : std::vector(listeners))
        if (Has(listener)) listener->OnNotice(notice);
  }

 private:
  bool Has(Listener* listener) const { return std::ranges::find(listeners, listener) != listeners.end(); }

  std::vector<Listener*> listeners;
  std::vector<Notice> waiting;
};
