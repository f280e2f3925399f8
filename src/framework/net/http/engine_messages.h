#pragma once

#include "engine/io/http.h"
#include "framework/net/http/abstract_http_adapter.h"

// Between the adapters' records and those of the engine's transport.
namespace duovex::framework {

// The time limit is rounded up to whole seconds.
engine::HttpRequest CreateEngineWebRequest(const RequestData& request);

// Classifies the answer, and leaves out what the request did not ask for. The bytes are moved
// into the record; only the text, where it is asked for, is a copy of them.
ResponseData ReadEngineWebResponse(const RequestData& request, engine::HttpResponse answer);

}  // namespace duovex::framework
