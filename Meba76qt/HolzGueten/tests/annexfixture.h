// Test helper: runs a block with a national annex active (the Eurocode rules) or with none (the
// DIN 1052 rules), and restores the pointer afterwards.
#pragma once

#include "nad/nadec5.h"
#include "nad/nadset.h"

class RuleSet {
public:
    explicit RuleSet(bool annex) : saved_(activeEc5Nad)
    {
        initEc5Nad(&record_);
        activeEc5Nad = annex ? &record_ : nullptr;
    }
    ~RuleSet() { activeEc5Nad = saved_; }
    // The annex record in force while the block runs (its defaults until a test changes them).
    NadEc5Params &params() { return record_; }
    RuleSet(const RuleSet &) = delete;
    RuleSet &operator=(const RuleSet &) = delete;

private:
    NadEc5Params record_{};
    NadEc5Params *saved_;
};
