#pragma once

#include "extensions/facebook/Callbacks.h"

namespace zanderly::extensions {

namespace HTTPMethod {
inline constexpr std::string_view GET = "GET";
inline constexpr std::string_view POST = "POST";
inline constexpr std::string_view DELETE = "DELETE";
} // namespace HTTPMethod

/// A question to the social network's graph, or a change to it. Its parameters are a record, read when it is made.
class GraphRequest {
public:
    using Callback = Ref<IGraphRequestCallback>;

    static GraphRequest newMeRequest(Callback callback, const Value& parameters = {});
    static GraphRequest newMyFriendsRequest(Callback callback, const Value& parameters = {});
    static GraphRequest newGraphPathRequest(std::string_view path, Callback callback, const Value& parameters = {},
                                            std::string_view method = HTTPMethod::GET);
    static GraphRequest newPostRequest(std::string_view path, const Value& graphObject, Callback callback);
    static GraphRequest newDeleteObjectRequest(std::string_view objectId, Callback callback);

    /// Each call queues it once.
    void execute() const;

private:
    GraphRequest(std::string function, std::initializer_list<Value> arguments, Callback callback);

    std::string _function;
    Value _arguments;
    Callback _callback;
};

} // namespace zanderly::extensions
