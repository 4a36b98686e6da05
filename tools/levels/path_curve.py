"""The level path's curve, evaluated the way the game's Spline does it:
centripetal Catmull-Rom through the points, mirrored phantom points at the
ends, arc length from 16 samples per segment. Items are placed by distance
along it so they land where the runner will be."""
import bisect
import math

RESOLUTION = 16


def _knot(a, b):
    return max(math.sqrt(math.dist(a, b)), 1e-4)


def _blend(a, b, ta, tb, t):
    wa, wb = (tb - t) / (tb - ta), (t - ta) / (tb - ta)
    return tuple(wa * x + wb * y for x, y in zip(a, b))


class PathCurve:
    def __init__(self, points):
        self.points = [tuple(map(float, p)) for p in points]
        self._distance = []
        self._parameter = []
        segments = len(self.points) - 1
        previous = self.evaluate(0.0)
        travelled = 0.0
        for i in range(segments * RESOLUTION + 1):
            u = i / RESOLUTION
            point = self.evaluate(u)
            travelled += math.dist(point, previous)
            previous = point
            self._distance.append(travelled)
            self._parameter.append(u)
        self.length = travelled

    def _control(self, segment):
        p, n = self.points, len(self.points)
        out = []
        for k in range(4):
            i = segment - 1 + k
            if i < 0:
                out.append(tuple(2 * a - b for a, b in zip(p[0], p[1])))
            elif i >= n:
                out.append(tuple(2 * a - b for a, b in zip(p[n - 1], p[n - 2])))
            else:
                out.append(p[i])
        return out

    def evaluate(self, u):
        segments = len(self.points) - 1
        segment = min(max(int(math.floor(u)), 0), segments - 1)
        f = min(max(u - segment, 0.0), 1.0)
        c = self._control(segment)
        t0 = 0.0
        t1 = t0 + _knot(c[0], c[1])
        t2 = t1 + _knot(c[1], c[2])
        t3 = t2 + _knot(c[2], c[3])
        t = t1 + f * (t2 - t1)
        a1 = _blend(c[0], c[1], t0, t1, t)
        a2 = _blend(c[1], c[2], t1, t2, t)
        a3 = _blend(c[2], c[3], t2, t3, t)
        b1 = _blend(a1, a2, t0, t2, t)
        b2 = _blend(a2, a3, t1, t3, t)
        return _blend(b1, b2, t1, t2, t)

    def _parameter_at(self, distance):
        distance = min(max(distance, 0.0), self.length)
        i = bisect.bisect_right(self._distance, distance)
        if i == 0:
            return 0.0
        if i >= len(self._distance):
            return self._parameter[-1]
        d0, d1 = self._distance[i - 1], self._distance[i]
        w = 0.0 if d1 - d0 < 1e-9 else (distance - d0) / (d1 - d0)
        return self._parameter[i - 1] + w * (self._parameter[i] - self._parameter[i - 1])

    def point(self, distance):
        """The path point at `distance`; past either end it runs on straight."""
        if distance < 0.0:
            return self._extend(0.0, distance)
        if distance > self.length:
            return self._extend(self.length, distance - self.length)
        return self.evaluate(self._parameter_at(distance))

    def _extend(self, at, by):
        base = self.evaluate(self._parameter_at(at))
        d = self.direction(at)
        return tuple(b + by * x for b, x in zip(base, d))

    def direction(self, distance):
        distance = min(max(distance, 0.0), self.length)
        a = self.evaluate(self._parameter_at(max(distance - 0.25, 0.0)))
        b = self.evaluate(self._parameter_at(min(distance + 0.25, self.length)))
        d = tuple(y - x for x, y in zip(a, b))
        n = math.sqrt(sum(x * x for x in d)) or 1.0
        return tuple(x / n for x in d)

    def yaw(self, distance):
        d = self.direction(distance)
        return math.degrees(math.atan2(d[0], d[2]))

    def side(self, distance, offset, lift=0.0):
        """A point `offset` metres right of the path (left when negative)."""
        p = self.point(distance)
        d = self.direction(distance)
        flat = math.hypot(d[0], d[2]) or 1.0
        right = (d[2] / flat, 0.0, -d[0] / flat)
        return (p[0] + offset * right[0], p[1] + lift, p[2] + offset * right[2])
