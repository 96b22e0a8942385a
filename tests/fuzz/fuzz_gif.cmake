vrln_add_fuzzer(fuzz_gif
  SOURCES ${CMAKE_SOURCE_DIR}/src/images/GifImage.cpp ${CMAKE_SOURCE_DIR}/src/images/GifReader.cpp
          ${CMAKE_SOURCE_DIR}/src/images/GifWriter.cpp ${CMAKE_SOURCE_DIR}/src/images/GifQuantize.cpp
          ${CMAKE_SOURCE_DIR}/src/images/GifDither.cpp ${CMAKE_SOURCE_DIR}/src/images/GifOptimize.cpp
          ${CMAKE_SOURCE_DIR}/src/images/GifFiles.cpp ${CMAKE_SOURCE_DIR}/src/images/EditableImageGif.cpp
          ${CMAKE_SOURCE_DIR}/src/images/EditableImage.cpp
          ${VRLN_RENDER_DIR}/Bitmap32.cpp ${VRLN_RENDER_DIR}/BitmapTransfer.cpp ${VRLN_RENDER_DIR}/BitmapTransform.cpp
          ${VRLN_RENDER_DIR}/DrawingAids.cpp
          ${VRLN_BASE_DIR}/FileIO.cpp ${VRLN_RENDER_DIR}/Color.cpp)
