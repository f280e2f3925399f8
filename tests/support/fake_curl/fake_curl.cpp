// A stand-in for libcurl with every function the game looks up. It refuses the option that keeps a
// request to http and https, says it is older than the game's headers while DUOVEX_FAKE_CURL_OLD is
// set, and ends the process when it is asked to send a request.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdlib>

namespace {

int handle;
curl_slist list;
const curl_easyoption kProtocols{"PROTOCOLS_STR", CURLOPT_PROTOCOLS_STR, CURLOT_STRING, 0};

}  // namespace

extern "C" {

CURL* curl_easy_init() { return &handle; }
void curl_easy_cleanup(CURL*) {}
CURLcode curl_easy_setopt(CURL*, CURLoption option, ...) {
  return option == CURLOPT_PROTOCOLS_STR ? CURLE_UNKNOWN_OPTION : CURLE_OK;
}
const curl_easyoption* curl_easy_option_by_id(CURLoption id) {
  return id == CURLOPT_PROTOCOLS_STR ? &kProtocols : nullptr;
}
const char* curl_easy_strerror(CURLcode) { return "An unknown option was passed in to libcurl"; }
CURLcode curl_easy_getinfo(CURL*, CURLINFO, ...) { return CURLE_OK; }
CURLcode curl_easy_pause(CURL*, int) { return CURLE_OK; }
curl_header* curl_easy_nextheader(CURL*, unsigned int, int, curl_header*) { return nullptr; }
curl_slist* curl_slist_append(curl_slist*, const char*) { return &list; }
void curl_slist_free_all(curl_slist*) {}

CURLM* curl_multi_init() { return &handle; }
CURLMcode curl_multi_cleanup(CURLM*) { return CURLM_OK; }
CURLMcode curl_multi_add_handle(CURLM*, CURL*) { std::abort(); }
CURLMcode curl_multi_remove_handle(CURLM*, CURL*) { return CURLM_OK; }
CURLMcode curl_multi_perform(CURLM*, int* running) {
  *running = 0;
  return CURLM_OK;
}
CURLMcode curl_multi_poll(CURLM*, curl_waitfd*, unsigned int, int, int*) { return CURLM_OK; }
CURLMsg* curl_multi_info_read(CURLM*, int* left) {
  *left = 0;
  return nullptr;
}

curl_version_info_data* curl_version_info(CURLversion) {
  static curl_version_info_data current{
      .age = CURLVERSION_NOW, .version = LIBCURL_VERSION, .version_num = LIBCURL_VERSION_NUM};
  static curl_version_info_data old{
      .age = CURLVERSION_NOW, .version = "7.50.0", .version_num = 0x073200};
  return std::getenv("DUOVEX_FAKE_CURL_OLD") ? &old : &current;
}

}  // extern "C"
