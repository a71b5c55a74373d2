# SPDX-License-Identifier: GPL-3.0-or-later
# Lookups shared by the window, the web edition and their tests.

# The window's font, Liberation Sans, where the distributions install it; setting
# DRAVELIN_WINDOW_FONT names another copy. The window bundles it, the web page a cut-down copy.
find_file(DRAVELIN_WINDOW_FONT LiberationSans-Regular.ttf
  PATHS
    /usr/share/fonts/truetype/liberation2  # Debian, Ubuntu: fonts-liberation2
    /usr/share/fonts/truetype/liberation   # Debian, Ubuntu: fonts-liberation
    /usr/share/fonts/liberation-sans       # Fedora: liberation-sans-fonts
    /usr/share/fonts/liberation-sans-fonts # later Fedora releases: the same package
    /usr/share/fonts/liberation            # Arch: ttf-liberation
    /usr/share/fonts/TTF                   # Arch, before ttf-liberation had its own folder
    /usr/share/fonts/truetype              # openSUSE: liberation-fonts
  NO_DEFAULT_PATH
  DOC "LiberationSans-Regular.ttf, bundled into dravelin as the window's font")
set(DRAVELIN_WINDOW_FONT_PACKAGES
  "Debian and Ubuntu 'apt-get install fonts-liberation2' (or fonts-liberation), Fedora 'dnf "
  "install liberation-sans-fonts', Arch 'pacman -S ttf-liberation', openSUSE 'zypper install "
  "liberation-fonts'")

# dravelin_find_python_with(VARIABLE MODULE): a Python 3 that can import MODULE, cached in
# VARIABLE: the one CMake found, or else the system's (a virtual environment on the PATH may well
# lack the distribution's modules). VARIABLE stays empty where none can.
function(dravelin_find_python_with variable module)
  if(${variable})
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    execute_process(COMMAND ${candidate} -c "import ${module}"
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(${variable} ${candidate} CACHE FILEPATH "Python 3 with ${module}")
      return()
    endif()
  endforeach()
endfunction()
