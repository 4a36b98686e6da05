#pragma once
// The sums of one flight of coins from a claimed day to the wallet display:
// which coin leaves when, and what each adds to the display as it lands.
// Every coin but the last carries the truncated share of the amount; the
// last carries what is left, so the display lands on the amount however the
// division falls. Each flight carries its own amounts: two flights in the
// air never mix them.
namespace splashrun {

class DailyCoinFlight {
public:
    static constexpr int MAX_COINS = 40;         // the pool
    static constexpr float LEAVE_STEP = 0.05f;   // seconds between departures
    static constexpr float LAST_EXTRA_WAIT = 0.1f;
    static constexpr float MOVE_SECONDS = 0.5f;

    // `coins` is clamped to 1..MAX_COINS; an amount below 0 counts as 0.
    DailyCoinFlight(int amount, int coins);

    int amount() const { return _amount; }
    int coins() const { return _coins; }
    int share() const { return _amount / _coins; }
    bool IsLast(int index) const { return index == _coins - 1; }
    // Seconds from the start of the flight until coin `index` (0-based) leaves.
    float LeaveAfter(int index) const;
    // What coin `index` adds to the display when it lands.
    int AmountOf(int index) const;

private:
    int _amount;
    int _coins;
};

}  // namespace splashrun
