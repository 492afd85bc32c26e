#pragma once

#include "engine/core/component.h"

// The callbacks for a social service's start-up. The game starts no such service.
class SocialTracking : public Component {
 public:
  void InitCallback() const;
  void OnHide(bool isGameShown) const;
};
