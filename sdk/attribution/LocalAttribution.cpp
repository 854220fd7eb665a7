/*
 * Keeps attribution calls on the machine: each one is journalled, and events and ad revenues also
 * go into memory and into a file of JSON lines. Start answers later through the dispatcher, first
 * setting started_ and then raising the caller's callback. Events are accepted whether or not
 * Start has succeeded. mutex_ guards the lists and the user id, which the getters copy out under
 * the lock.
 */
#include "sdk/attribution/LocalAttribution.h"

#include "engine/base/BoundedTail.h"

namespace Sdk::Attribution {
namespace {

std::vector<std::string> Args(const std::string& first, const std::map<std::string, std::string>& values) {
    std::vector<std::string> args{first};
    // Pairs follow in key order, as the map sorts them: "buy" with sku set to a gives {"buy",
    // "sku=a"}.
    for (const auto& [k, v] : values) args.push_back(k + "=" + v);
    return args;
}

}  // namespace

void LocalAttribution::Init(const std::string& devKey, const std::string& appId) {
    // The key is a credential: the journal notes whether one was given, not what it is.
    dispatcher_.Record("Init", {devKey.empty() ? "no key" : "key given", appId});
}

void LocalAttribution::Start(std::function<void(bool)> done) {
    dispatcher_.Record("Start");
    // Fixed at the call, so a later ScriptStart does not change this start's result.
    bool succeeds = startSucceeds_;
    dispatcher_.After(startDelayMs_, [this, succeeds, done] {
        // Set before the callback is raised, so a handler that asks IsStarted already sees true. A
        // failed start leaves the flag alone.
        if (succeeds) started_ = true;
        dispatcher_.Raise("Started", {succeeds ? "true" : "false"}, 0, [done, succeeds] {
            if (done) done(succeeds);
        });
    });
}

void LocalAttribution::SetCustomerUserId(const std::string& userId) {
    dispatcher_.Record("SetCustomerUserId", {userId});
    std::lock_guard lock(mutex_);
    customerUserId_ = userId;
}

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    dispatcher_.Record("SendEvent", Args(name, values));
    {
        std::lock_guard lock(mutex_);
        events_.push_back(SentEvent{name, values});
        // The file keeps every event; memory keeps the recent ones tests look at.
        Engine::KeepTail(events_, 1024);
    }
    // The ordered type keeps insertion order, which puts "event" ahead of "values" in the line.
    nlohmann::ordered_json line;
    line["event"] = name;
    line["values"] = nlohmann::ordered_json(values);
    file_.Append(line);
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& revenue,
                                    const std::map<std::string, std::string>& additional) {
    std::vector<std::string> args = Args(revenue.monetizationNetwork, additional);
    // Goes in right after the network name, which Args puts first, so begin() + 1 is valid even
    // with no additional pairs. The order is network, number, currency, revenue, then the pairs.
    // dump keeps small amounts that std::to_string would lose: 0.0000004 would come out as
    // "0.000000".
    args.insert(args.begin() + 1, {std::to_string(revenue.mediationNetwork), revenue.currencyIso4217Code,
                                   nlohmann::json(revenue.eventRevenue).dump()});
    dispatcher_.Record("LogAdRevenue", std::move(args));
    {
        std::lock_guard lock(mutex_);
        revenues_.emplace_back(revenue, additional);
        Engine::KeepTail(revenues_, 1024);
    }
    nlohmann::ordered_json record;
    record["monetization_network"] = revenue.monetizationNetwork;
    record["mediation_network"] = revenue.mediationNetwork;
    record["currency"] = revenue.currencyIso4217Code;
    record["revenue"] = revenue.eventRevenue;
    nlohmann::ordered_json line;
    line["ad_revenue"] = std::move(record);
    line["values"] = nlohmann::ordered_json(additional);
    file_.Append(line);
}

std::vector<LocalAttribution::SentEvent> LocalAttribution::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::pair<AdRevenueData, std::map<std::string, std::string>>> LocalAttribution::Revenues() const {
    std::lock_guard lock(mutex_);
    return revenues_;
}

std::string LocalAttribution::CustomerUserId() const {
    std::lock_guard lock(mutex_);
    return customerUserId_;
}

}  // namespace Sdk::Attribution
