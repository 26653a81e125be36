#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

/// \file
/// The other end of a socket, and the bytes that it speaks. None of it uses the library, so that a
/// mistake which the library's writer and reader share still shows.

/// Spells the fields of the wire format, in this machine's byte order or in the other one.
struct Wire {
    bool swapped = false;

    template <class T>
    std::string Numbers(std::initializer_list<T> numbers) const
    {
        std::string bytes;
        for (const T &number : numbers) {
            bytes.append(reinterpret_cast<const char *>(&number), sizeof number);
            if (swapped)
                std::reverse(bytes.end() - sizeof number, bytes.end());
        }
        return bytes;
    }
    std::string Int(int number) const { return Numbers({number}); }
    std::string Text(const std::string &text) const { return Int(int(text.size())) + text; }

    std::string Start(int count) const { return "HVDataContainerStart" + Int(count); }
    std::string String(const std::string &name, const std::string &text) const
    {
        return Text(name) + Int(1) + Text(text);
    }
    std::string ArrayHeader(const std::string &name, int type, int m, int n = 1, int o = 1) const
    {
        return Text(name) + Numbers({type, m, n, o});
    }
    std::string Number(const std::string &name, double value) const
    {
        return ArrayHeader(name, 2, 1) + Numbers({value});
    }
};

inline constexpr Wire kWire;

/// A client that does as the test says. A read that would hang fails after a generous time.
class ScriptedPeer {
public:
    explicit ScriptedPeer(const std::string &path);
    /// Connects over loopback.
    explicit ScriptedPeer(std::uint16_t port);
    ScriptedPeer(const ScriptedPeer &) = delete;
    ScriptedPeer &operator=(const ScriptedPeer &) = delete;
    ~ScriptedPeer() { Close(); }

    void Send(const std::string &bytes) const;
    void Expect(const std::string &bytes) const;
    /// Expects the other end to hang up without another byte.
    void ExpectEnd() const;
    void Close();

private:
    int descriptor;
};

/// A TCP port that the system hands to nobody else while this lives, but that a listener can take.
class ReservedPort {
public:
    ReservedPort();
    ReservedPort(const ReservedPort &) = delete;
    ReservedPort &operator=(const ReservedPort &) = delete;
    ~ReservedPort();

    std::uint16_t Number() const { return number; }

private:
    int descriptor;
    std::uint16_t number = 0;
};

/// For a state of another thread that no message announces. Fails if it does not come about.
void WaitUntil(const std::function<bool()> &condition);

int CountOpenDescriptors();
