#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/Journal.h"

namespace Sdk::Web {

// How a request ended, as the platform's HTTP client reports it.
enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };
std::string_view ResultName(Result result);

struct Response {
    Result result = Result::ConnectionError;
    std::string body;   // the body, on success
    std::string error;  // what went wrong otherwise
};
using Done = std::function<void(Response)>;

// The platform's HTTP client: a GET answers once, later, on a thread of the client's choosing.
class IWebClient {
public:
    virtual ~IWebClient() = default;
    virtual void Get(const std::string& uri, Done done) = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Web
