// Records what it is asked to show; answers as told.
#pragma once

#include <vector>

#include "platform/notifications/NotificationService.h"

namespace testing_support {

struct FakeNotificationShower : platform::NotificationShower {
  bool Show(const platform::PendingNotification& notification) override {
    asked.push_back(notification);
    return works;
  }
  bool works = true;
  std::vector<platform::PendingNotification> asked;
};

}  // namespace testing_support
