vrln_add_fuzzer(fuzz_caption
  SOURCES ${VRLN_BASE_DIR}/CaptionMarkup.cpp ${VRLN_BASE_DIR}/Utf16.cpp ${CMAKE_SOURCE_DIR}/src/web/CaptionAllowList.cpp
          ${CMAKE_SOURCE_DIR}/src/web/MarkupText.cpp)
