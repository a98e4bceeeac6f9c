#pragma once
#include "link/frame.h"
#include "trends/trend_download.h"

#include <functional>
#include <utility>
#include <vector>

namespace tolmar::test {

// A link whose peer answers each request from a script.
class ScriptedExchange : public TrendExchange {
public:
    bool tcp = true;
    int net = 1;
    SendResult result = SendResult::Sent;
    // Results of the next sends, before `result` applies.
    std::vector<SendResult> nextResults;
    std::vector<QByteArray> frames;
    // Answer put in the receive buffer for a sent frame.
    std::function<QByteArray(const QByteArray& frame)> peer;
    QByteArray buffer;

    bool usesTcp() const override { return tcp; }
    int numNet() const override { return net; }
    SendResult send(uint8_t function, QByteArrayView payload) override
    {
        SendResult r = result;
        if (!nextResults.empty()) {
            r = nextResults.front();
            nextResults.erase(nextResults.begin());
        }
        const auto frame = buildZAPYT(crc, net, function, payload);
        if (r != SendResult::Sent || !frame)
            return frame ? r : SendResult::Failed;
        frames.push_back(*frame);
        if (peer)
            buffer += peer(*frame);
        return SendResult::Sent;
    }
    qint64 bytesWaiting() const override { return buffer.size(); }
    QByteArray takeReceived() override { return std::exchange(buffer, {}); }
    AnswerCheck checkAnswer(const QByteArray& a, const AnswerLayout& l) override { return checkVIDPOVID(crc, a, l); }

    CrcWork crc;
};

} // namespace tolmar::test
