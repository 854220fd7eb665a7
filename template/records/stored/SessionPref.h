/*
 * Static getters and setters over plain values shared by the whole process, which start from the
 * defaults below on each run.
 */
#pragma once

// Values kept for one run of the application only; nothing stores them.
class SessionPref {
public:
    static int GetCountRate() { return _countRate; }
    static void SetCountRate(int value) { _countRate = value; }
    static int GetStarReceive() { return _starReceive; }
    static void SetStarReceive(int value) { _starReceive = value; }
    static int GetStarReceiveOnAnim() { return _starReceiveOnAnim; }
    static void SetStarReceiveOnAnim(int value) { _starReceiveOnAnim = value; }
    static bool GetIsSetNoti() { return _isSetNoti; }
    static void SetIsSetNoti(bool value) { _isSetNoti = value; }

private:
    // An inline static is defined here in the header, with one copy shared by the source files
    // that include it.
    static inline int _countRate = 5;
    static inline int _starReceive = 0;
    static inline int _starReceiveOnAnim = 0;
    static inline bool _isSetNoti = true;
};
