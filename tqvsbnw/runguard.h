// Guards of the design-check run: every value the run changes in the check library's state is
// saved when the guard is made and put back when it goes, on a normal return and when a
// recoverable abort (CheckRunAbort) passes.
#pragma once

#include <functional>
#include <utility>

// Saves a variable and gives it its old value back on exit.
template <class T> class SavedValue {
public:
    explicit SavedValue(T &variable) : variable_(variable), saved_(variable) {}
    SavedValue(T &variable, T value) : variable_(variable), saved_(variable) { variable_ = std::move(value); }
    ~SavedValue() { variable_ = saved_; }
    const T &saved() const { return saved_; }
    SavedValue(const SavedValue &) = delete;
    SavedValue &operator=(const SavedValue &) = delete;

private:
    T &variable_;
    T saved_;
};

// Holds a value that a setter returned and hands it to the restorer on exit.
template <class T> class RestoreOnExit {
public:
    RestoreOnExit(T saved, std::function<void(T)> restore)
        : saved_(std::move(saved)), restore_(std::move(restore))
    {
    }
    ~RestoreOnExit()
    {
        if (restore_)
            restore_(saved_);
    }
    const T &saved() const { return saved_; }
    RestoreOnExit(const RestoreOnExit &) = delete;
    RestoreOnExit &operator=(const RestoreOnExit &) = delete;

private:
    T saved_;
    std::function<void(T)> restore_;
};
