/*
 * Eases a value toward a target, one step per call, with the caller's velocity carried between
 * calls. The Vec2 form runs the float form on each axis.
 */
#include "engine/core/Math.h"

namespace eng {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = clamp(change, -maxChange, maxChange);
    // Pulls a far target in: from 0 to 20 with maxChange 5, change is -5 and target becomes 5,
    // while originalTo keeps 20.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Limit the combined speed, then smooth each axis.
    Vec2 out;
    float limitX = maxSpeed, limitY = maxSpeed;
    // With an infinite limit, an axis with no distance would compute infinity times 0, which is
    // NaN.
    if (std::isfinite(maxSpeed)) {
        Vec2 d = current - target;
        float len = d.length();
        if (len > 0.0f) {
            // For d = (3, 4) and maxSpeed 10 the limits are 6 and 8, which combine to 10.
            limitX = maxSpeed * std::fabs(d.x) / len;
            limitY = maxSpeed * std::fabs(d.y) / len;
        }
    }
    out.x = smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, limitX);
    out.y = smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, limitY);
    return out;
}

}  // namespace eng
