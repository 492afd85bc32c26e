#pragma once

// Whoever hears a phone service's notices. A service keeps it by reference and never owns it.
template <class Notice>
class NoticeListener {
 public:
  virtual void OnNotice(const Notice& notice) = 0;

 protected:
  ~NoticeListener() = default;
};
