#pragma once

namespace engine {

// How PhysicsBody::ApplyForce reads its vector (m: mass, dt: the fixed step).
enum class ForceKind {
    Force,           // newtons, spread over the next step: dv = F / m * dt
    Acceleration,    // m/s^2 over the next step, mass ignored: dv = a * dt
    Impulse,         // newton-seconds, at once: dv = J / m
    VelocityChange,  // m/s, at once, mass ignored: dv = v
};

}  // namespace engine
