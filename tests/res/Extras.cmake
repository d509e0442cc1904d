add_dependencies(res_test tvqorcpl)
