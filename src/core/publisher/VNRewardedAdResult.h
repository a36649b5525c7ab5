#pragma once
// How a shown rewarded video ended. Only Finished earns a reward.
enum class VNRewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };
