vrln_add_fuzzer(fuzz_web_page
  SOURCES ${CMAKE_SOURCE_DIR}/src/web/WebPage.cpp ${CMAKE_SOURCE_DIR}/src/web/ShortNames.cpp
  LIBRARIES ${VRLN_ENGINE_LIBS})
