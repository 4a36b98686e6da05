#pragma once
// The bot's lines are a ledger: a win adds its coins, a purchase takes its
// price, a piggy bank payout, a daily reward and a chest of the chest room
// add their coins, and each line's wallet is the running total after it.
#include <string>

// Checks every line's wallet against the running total from `wallet`;
// returns the wallet after the last line.
int CheckLedger(const std::string& output, int wallet);
