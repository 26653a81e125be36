/*
 * Plays the input as a socket to ReadHostCommands, turn after turn with the same subscriptions,
 * until a turn ends in another way than by asking for data.
 */
#include <ZEDozeva/DataFile/HVHostCommands.h>
#include <ZEDozeva/DataFile/HVWire.h>

#include "Target.h"

using namespace HVDetail;

std::vector<std::string> Seeds()
{
    const std::string names = WireText("a") + WireText("Seq_a") + WireInteger(0);
    return {"SendIt", "AddVar" + names + "SendIt", "AddVar" + names + "Remove" + names + "SendIt"};
}

void Exercise(std::string_view input)
{
    Subscriptions subscriptions;
    std::string_view unread = input;
    // The index is the bytes consumed less one word: after 12 bytes, with words of 6, input[6] is
    // tested.
    while (ReadHostCommands(Draining(unread), subscriptions) == TurnEnd::AsksForData)
        Require(input[input.size() - unread.size() - kHostWordBytes] == 'S',
                "a turn ends right behind the request for data");
    Require(unread.empty(), "only the end of the stream ends a conversation");
    Require(!subscriptions.Contains(""), "no command carries the empty name");
}
