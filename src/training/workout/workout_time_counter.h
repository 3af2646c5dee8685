#pragma once

#include "accounts/cloud/my_cloud_auth.h"
#include "engine/scene/component.h"
#include "engine/services/date_time.h"

namespace training {

/// Records how long its scene was open: on this device, and in the activity log of whoever is signed in to the cloud.
class WorkoutTimeCounter : public engine::Component {
public:
    std::string taskPrefix; ///< Names the activity in both records.

    void onStart() override;
    void onDestroy() override;

private:
    void saveLocally(int seconds) const;

    engine::DateTime start_;
    /// From the start on. It follows the sign-in, which a scene may change while it is open.
    std::optional<accounts::MyCloudAuth> cloud_;
};

} // namespace training
